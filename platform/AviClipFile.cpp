#include "platform/AviClip.h"

#include "platform/Error.h"

#include <QFile>
#include <cerrno>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Reads a clip file whole: without waiting on it (a pipe or a device would never end), only a
// regular file, and only one no larger than the ceiling, checked before a byte is read.
QByteArray readClipFile(const QString& path) {
    const QString cannotOpen = QStringLiteral("Cannot open file ") + path;
#ifdef _WIN32
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.isSequential())
        throw Error(cannotOpen);
    if (file.size() > kMaxClipFileBytes)
        throw Error(
            QStringLiteral("the file %1 is larger than %2 bytes").arg(path).arg(kMaxClipFileBytes));
    return file.readAll();
#else
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw Error(cannotOpen);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat status {};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        throw Error(cannotOpen);
    if (status.st_size > kMaxClipFileBytes)
        throw Error(
            QStringLiteral("the file %1 is larger than %2 bytes").arg(path).arg(kMaxClipFileBytes));
    QByteArray bytes(qsizetype(status.st_size), Qt::Uninitialized);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw Error(cannotOpen);
        if (n == 0)
            break; // the file shrank while it was read
        done += n;
    }
    bytes.truncate(done);
    return bytes;
#endif
}

} // namespace

AviClip OpenAviClip(const QString& path) {
    return ReadAviClip(readClipFile(path));
}
