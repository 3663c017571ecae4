#pragma once

#include "platform/CHandles.h"

#include <QByteArray>
#include <QString>
#include <system_error>

// The most the program reads of a file of each kind, in bytes: far above any file a person
// would deliver, low enough that no file can make the program freeze or run out of memory.
// A larger file is refused as one that its consumer cannot use (the settings are the
// exception: their lines are looked for in their start only, and the text ends there).
inline constexpr qint64 kSettingsScanLimit = 64 * 1024 * 1024; // two lines of words are 14 bytes
inline constexpr qint64 kEffectCeiling = 16 * 1024 * 1024;     // a minute and a half of CD sound
inline constexpr qint64 kMusicCeiling = 16 * 1024 * 1024;      // a large MIDI file is 1 MB
inline constexpr qint64 kClipCeiling = 32 * 1024 * 1024;       // the clip is 160 KB

// Whether `path` names a regular file (through any symbolic links), as opposed to nothing, a
// folder, a named pipe, a socket or a device.
bool IsRegularFile(const QString& path);

// One asset file open for reading: the one way the program opens the files it reads.
// The open itself never blocks (a named pipe with no writer would hold it for good), and only
// a regular file is kept: a named pipe, socket, device or folder has no end to read to and is
// refused as a file that cannot be opened. The size is the system's, known before a byte is
// read, so a consumer can check it against the ceiling of its kind first.
class OpenedAsset {
public:
    enum class State { Open, CannotOpen, NotAFile };

    static OpenedAsset Open(const QString& path);

    bool IsOpen() const { return state_ == State::Open; }
    // The system's reason when it could not be opened.
    const std::error_code& Failure() const { return failure_; }
    // The size the system reports for the file; nothing has been read to learn it.
    qint64 Size() const { return size_; }

    // At most `limit` bytes from the current position: fewer when the file ends sooner, also
    // when it has shrunk since it was opened. A failed read raises the runtime's input/output
    // error (InOutError.h).
    QByteArray Read(qint64 limit);

    // Hands the file over as a stdio stream, for a library that reads one; null when it is
    // not open.
    UniqueStdioFile ReleaseAsStdio();

private:
    OpenedAsset() = default;

    UniqueDescriptor descriptor_;
    State state_ = State::CannotOpen;
    std::error_code failure_;
    qint64 size_ = 0;
};
