#pragma once

#include "platform/TextLines.h"

#include <QByteArray>
#include <QString>

// Small files read and written in one piece. Failures raise the runtime's input/output error
// (InOutError.h).

// The lines of the text file at `path` (TextLineReader), read a little at a time as they are
// asked for, so that a line of any length costs no memory; no more than the file's first
// `scanLimit` bytes are looked at, and the text ends there. It is opened as every asset is
// (AssetFileOpen.h): anything but a regular file, a named pipe or a folder say, is refused as
// access denied.
TextLineReader OpenTextLines(const QString& path, qint64 scanLimit);

// Makes `bytes` the content of the file at `path`, as a careful editor saves:
// - a regular file, or a new one, is replaced whole. The bytes go into a new file beside it,
//   of a short name of its own made for this one write (two copies of the program writing at
//   once never share one), which is renamed over the old file only when it is complete: a
//   failed or interrupted write leaves the old file as it was. Where no file can be made in
//   the folder (the user may not write there) but the file itself may be written, it is
//   written in place instead. A replaced file keeps its permission bits; a read-only one is
//   refused and kept, as the system refuses to overwrite it.
// - a symbolic link is written through: what it leads to is saved, and the link stays.
// - a named pipe or a device is written as it is; a pipe that nobody reads is refused at once
//   rather than waited for.
void ReplaceWholeFile(const QString& path, const QByteArray& bytes);

// How a caller of its own words the two ways a replacement can fail.
struct ReplaceFailureMessages {
    QString cannotCreate; // the file cannot be made or opened there, or put in the old one's place
    QString cannotWrite;  // its bytes cannot all be written and flushed
};

// ReplaceWholeFile, failing with the program's Error of the caller's message instead. The old
// file stays as it was in either case, unless it had to be written in place.
void ReplaceWholeFile(const QString& path, const QByteArray& bytes,
                      const ReplaceFailureMessages& messages);

// Makes a write past the file-size limit (`ulimit -f`) or into a pipe whose reader has gone
// fail with an error, as every write of the program expects, instead of ending the program
// with SIGXFSZ or SIGPIPE. Called once at start.
void LetOversizedWritesFail();
