#pragma once

#include <QByteArray>
#include <QString>

// Small files read and written in one piece. Failures raise the runtime's input/output error
// (InOutError.h).

// The content of the file at `path`, but no more than its first `limit` bytes. It is opened
// as every asset is (AssetFileOpen.h): anything but a regular file, a named pipe or a folder
// say, is refused as access denied.
QByteArray ReadFileStart(const QString& path, qint64 limit);

// Makes `bytes` the content of the file at `path`, creating it if need be. The bytes go into
// a new file beside it, which is then renamed over the old one, so a failed or interrupted
// write leaves the old file as it was, never an empty or half-written one. The new file
// always has the same hidden name beside it (".<name>.kwarx-new"): a write killed half-way
// leaves that one file at most, and the next write replaces it. A read-only file is refused
// and kept, as the system refuses to overwrite it.
void ReplaceWholeFile(const QString& path, const QByteArray& bytes);

// How a caller of its own words the two ways a replacement can fail.
struct ReplaceFailureMessages {
    QString cannotCreate; // the new file cannot be made there, or put in the old one's place
    QString cannotWrite;  // its bytes cannot all be written and flushed
};

// ReplaceWholeFile, failing with the program's Error of the caller's message instead. The old
// file stays as it was and no new file is left behind in either case; a replaced file keeps
// its permission bits.
void ReplaceWholeFile(const QString& path, const QByteArray& bytes,
                      const ReplaceFailureMessages& messages);
