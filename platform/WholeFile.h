#pragma once

#include <QByteArray>
#include <QString>

// Small files read and written in one piece. Failures raise the runtime's input/output error
// (InOutError.h).

// The whole content of the file at `path`.
QByteArray ReadWholeFile(const QString& path);

// Makes `bytes` the content of the file at `path`, creating it if need be. The bytes go into
// a new file beside it, which is then renamed over the old one, so a failed or interrupted
// write leaves the old file as it was, never an empty or half-written one. A read-only file is
// refused and kept, as the system refuses to overwrite it.
void ReplaceWholeFile(const QString& path, const QByteArray& bytes);
