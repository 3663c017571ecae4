#include "platform/AssetFileOpen.h"

#include "platform/InOutError.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32
using FileStatus = struct _stat64;
int statusOf(int descriptor, FileStatus& status) {
    return _fstat64(descriptor, &status);
}
int openForReading(const QString& path) {
    return _wopen(reinterpret_cast<const wchar_t*>(path.utf16()), _O_RDONLY | _O_BINARY);
}
#define S_ISREG(mode) (((mode)&_S_IFMT) == _S_IFREG)
#else
using FileStatus = struct stat;
int statusOf(int descriptor, FileStatus& status) {
    return fstat(descriptor, &status);
}
// Without O_NONBLOCK, opening a named pipe waits for a writer that may never come. Reads of
// a regular file never block, so the flag is taken off again once the kind is known.
int openForReading(const QString& path) {
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}
#endif

constexpr qint64 kReadChunk = 64 * 1024;

} // namespace

bool IsRegularFile(const QString& path) {
#ifdef _WIN32
    struct _stat64 status;
    return _wstat64(reinterpret_cast<const wchar_t*>(path.utf16()), &status) == 0 &&
           S_ISREG(status.st_mode);
#else
    struct stat status;
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
#endif
}

OpenedAsset OpenedAsset::Open(const QString& path) {
    OpenedAsset asset;
    asset.descriptor_ = UniqueDescriptor(openForReading(path));
    if (!asset.descriptor_) {
        asset.failure_ = LastSystemError();
        return asset;
    }
    FileStatus status{};
    if (statusOf(asset.descriptor_.get(), status) != 0) {
        asset.failure_ = LastSystemError();
        asset.descriptor_ = UniqueDescriptor();
        return asset;
    }
    if (!S_ISREG(status.st_mode)) {
        asset.state_ = State::NotAFile;
        asset.failure_ = std::make_error_code(std::errc::permission_denied);
        asset.descriptor_ = UniqueDescriptor();
        return asset;
    }
#ifndef _WIN32
    const int flags = fcntl(asset.descriptor_.get(), F_GETFL);
    if (flags != -1)
        fcntl(asset.descriptor_.get(), F_SETFL, flags & ~O_NONBLOCK);
#endif
    asset.size_ = qint64(status.st_size);
    asset.state_ = State::Open;
    return asset;
}

QByteArray OpenedAsset::Read(qint64 limit) {
    QByteArray bytes;
    if (!IsOpen())
        return bytes;
    // The buffer grows with what is really read, never with what the size promises.
    while (bytes.size() < limit) {
        const qint64 want = std::min(kReadChunk, limit - bytes.size());
        const qsizetype at = bytes.size();
        bytes.resize(at + qsizetype(want));
#ifdef _WIN32
        const auto got = _read(descriptor_.get(), bytes.data() + at, unsigned(want));
#else
        const auto got = ::read(descriptor_.get(), bytes.data() + at, size_t(want));
#endif
        if (got < 0) {
            if (errno == EINTR) {
                bytes.resize(at);
                continue;
            }
            ThrowInOutError(LastSystemError());
        }
        bytes.resize(at + qsizetype(got));
        if (got == 0)
            break;
    }
    return bytes;
}

UniqueStdioFile OpenedAsset::ReleaseAsStdio() {
    if (!IsOpen())
        return {};
#ifdef _WIN32
    UniqueStdioFile file(_fdopen(descriptor_.get(), "rb"));
#else
    UniqueStdioFile file(fdopen(descriptor_.get(), "rb"));
#endif
    if (file)
        descriptor_.release();
    descriptor_ = UniqueDescriptor();
    state_ = State::CannotOpen;
    return file;
}
