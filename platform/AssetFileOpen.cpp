#include "platform/AssetFileOpen.h"

#include "platform/InOutError.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

#include <unistd.h>

namespace {

using FileStatus = struct stat;
int statusOf(int descriptor, FileStatus& status) {
    return fstat(descriptor, &status);
}
// Without O_NONBLOCK, opening a named pipe waits for a writer that may never come. Reads of
// a regular file never block, so the flag is taken off again once the kind is known.
int openForReading(const QString& path) {
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

constexpr qint64 kReadChunk = 64 * 1024;

} // namespace

bool IsRegularFile(const QString& path) {
    struct stat status;
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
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
    const int flags = fcntl(asset.descriptor_.get(), F_GETFL);
    if (flags != -1)
        fcntl(asset.descriptor_.get(), F_SETFL, flags & ~O_NONBLOCK);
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
        const auto got = ::read(descriptor_.get(), bytes.data() + at, size_t(want));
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
    UniqueStdioFile file(fdopen(descriptor_.get(), "rb"));
    if (file)
        descriptor_.release();
    descriptor_ = UniqueDescriptor();
    state_ = State::CannotOpen;
    return file;
}
