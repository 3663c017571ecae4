#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A copy of the build's program directory in a temporary folder, to change or break; a
// settings file left there by an earlier run is not copied.
class ProgramDirCopy {
public:
    ProgramDirCopy();
    QString path() const { return dir_.path() + QLatin1Char('/'); }
    void remove(const QString& relative);
    void write(const QString& relative, const QByteArray& bytes);

private:
    QTemporaryDir dir_;
};

// Reads a whole file; `ifUnreadable` (empty unless told) when it cannot be read, e.g. to tell a
// missing file from an empty one.
QByteArray ReadFile(const QString& path, const QByteArray& ifUnreadable = {});

// Writes `bytes` as the whole file at `path`; a file that cannot be written fails the test.
void WriteFile(const QString& path, const QByteArray& bytes);

// Puts at `path` a thing of one of these kinds, as a reader may find in place of its file:
// "file" (holding `content`), "sparse" (`content`, then grown to 1 GiB of nothing), "folder",
// "pipe" (a named pipe nobody writes), or "none" (nothing). False when it could not be made.
bool MakeFileOfKind(const QString& path, const QString& kind, const QByteArray& content = {});

// Lets other users read and pass through `path` and every folder above it up to `top`
// (included), each keeping all its other bits: a test that runs a program as another user.
// Nothing above `top` is touched (the sticky bit of /tmp stays, /root stays closed).
bool OpenToOthers(const QString& path, const QString& top);
