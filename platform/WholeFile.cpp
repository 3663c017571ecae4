#include "platform/WholeFile.h"

#include "platform/AssetFileOpen.h"
#include "platform/CHandles.h"
#include "platform/InOutError.h"

#include <QFile>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kPathNotFound = 3;
constexpr qint64 kReadChunk = 64 * 1024;
// More links in a row than the system itself follows is a loop.
constexpr int kMostLinks = 40;

std::error_code systemError(int value) {
    return {value, std::generic_category()};
}

QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return ".";
    return slash == 0 ? QByteArray("/") : path.left(slash);
}

// Where a write to `path` lands: through every symbolic link at its end to what the last one
// names, there or not (a link that leads nowhere is written through, making that file).
QByteArray finalTarget(QByteArray path, std::error_code& failure) {
    for (int links = 0;; ++links) {
        struct stat status {};
        if (::lstat(path.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
            return path;
        if (links == kMostLinks) {
            failure = systemError(ELOOP);
            return {};
        }
        QByteArray target(4096, '\0'); // the longest path the system takes
        const ssize_t size = ::readlink(path.constData(), target.data(), size_t(target.size()));
        if (size < 0) {
            failure = LastSystemError();
            return {};
        }
        target.truncate(size);
        path = target.startsWith('/') ? target : folderOf(path) + '/' + target;
    }
}

std::error_code writeAll(int descriptor, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written =
            ::write(descriptor, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno != EINTR)
            return LastSystemError();
        done += std::max<ssize_t>(written, 0);
    }
    return {};
}

// The file of one write's new bytes, made in the target's folder. Where the system can, it has
// no name while it is written, so that nothing is left of it when the program is killed then;
// elsewhere it is made under a name of its own. Either way the name it takes is short, whatever
// the target's length, and unique: made exclusively, never someone else's file. What it made
// and did not put in the target's place is removed when it goes.
class NewFile {
public:
    NewFile(const QByteArray& folder, mode_t mode, std::error_code& failure) : folder_(folder) {
#ifdef O_TMPFILE
        if (::access("/proc/self/fd", X_OK) == 0) {
            descriptor_ = UniqueDescriptor(
                ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
            // A file system without unnamed files says so with one of these.
            if (descriptor_ || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) {
                failure = descriptor_ ? std::error_code() : LastSystemError();
                return;
            }
        }
#endif
        failure = takeName([&](const QByteArray& name) {
            descriptor_ = UniqueDescriptor(
                ::open(name.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, mode));
            return bool(descriptor_);
        });
    }
    ~NewFile() {
        if (!name_.isEmpty())
            ::unlink(name_.constData());
    }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    int Descriptor() const {
        return descriptor_.get();
    }

    // Puts the file in the place of `target` in one step.
    std::error_code Replace(const QByteArray& target) {
        if (name_.isEmpty()) {
            const QByteArray self = "/proc/self/fd/" + QByteArray::number(Descriptor());
            if (const std::error_code failure = takeName([&](const QByteArray& name) {
                    return ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(),
                                    AT_SYMLINK_FOLLOW) == 0;
                }))
                return failure;
        }
        if (::rename(name_.constData(), target.constData()) != 0)
            return LastSystemError();
        name_.clear();
        return {};
    }

private:
    // Gives the file a name by `make`, which fails with EEXIST where the name is taken.
    std::error_code takeName(const std::function<bool(const QByteArray&)>& make) {
        static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
        for (int attempt = 0; attempt < 100; ++attempt) {
            QByteArray name = folder_ + "/.kwarx-";
            for (int i = 0; i < 8; ++i)
                name += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
            if (make(name)) {
                name_ = name;
                return {};
            }
            if (errno != EEXIST)
                return LastSystemError();
        }
        return systemError(EEXIST);
    }

    QByteArray folder_;
    QByteArray name_; // empty while it has none of its own
    UniqueDescriptor descriptor_;
};

// The steps of a write; `failed` words the failure of one of them and raises it.
enum class Step { Create, Write };
using Failed = std::function<void(Step, const std::error_code&)>;

// Writes the file where it stands: a pipe, a device, or a file whose folder the user may not
// write. Opening never waits for a pipe's reader.
void writeInPlace(const QByteArray& target, const QByteArray& bytes, bool regular,
                  const Failed& failed) {
    UniqueDescriptor file(
        ::open(target.constData(), O_WRONLY | O_CLOEXEC | O_NONBLOCK | (regular ? O_TRUNC : 0)));
    if (!file)
        return failed(Step::Create, LastSystemError());
    ::fcntl(file.get(), F_SETFL, ::fcntl(file.get(), F_GETFL) & ~O_NONBLOCK);
    std::error_code failure = writeAll(file.get(), bytes);
    if (!failure && regular && ::fsync(file.get()) != 0)
        failure = LastSystemError();
    if (!failure && ::close(file.release()) != 0)
        failure = LastSystemError();
    if (failure)
        failed(Step::Write, failure);
}

void replaceWholeFile(const QString& path, const QByteArray& bytes, const Failed& failed) {
    std::error_code failure;
    const QByteArray target = finalTarget(QFile::encodeName(path), failure);
    if (failure)
        return failed(Step::Create, failure);
    struct stat old {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (!exists && errno != ENOENT)
        return failed(Step::Create, LastSystemError());
    if (exists && S_ISDIR(old.st_mode))
        return failed(Step::Create, systemError(EISDIR));
    if (exists && !S_ISREG(old.st_mode))
        return writeInPlace(target, bytes, false, failed);
    // Root may write any file; the permission bits still say that this one is read-only.
    if (exists && ((old.st_mode & S_IWUSR) == 0 || ::access(target.constData(), W_OK) != 0))
        return failed(Step::Create, systemError(EACCES));

    // Until it has the old file's permission bits, nobody else may read the new one.
    NewFile file(folderOf(target), exists ? 0600 : 0666, failure);
    if (failure == std::errc::permission_denied && exists)
        return writeInPlace(target, bytes, true, failed);
    if (failure)
        return failed(Step::Create, failure);
    failure = writeAll(file.Descriptor(), bytes);
    if (!failure && ::fsync(file.Descriptor()) != 0)
        failure = LastSystemError();
    if (failure)
        return failed(Step::Write, failure);
    if (exists)
        ::fchmod(file.Descriptor(), old.st_mode & 07777); // else it keeps the default bits
    if ((failure = file.Replace(target)))
        failed(Step::Create, failure);
}

} // namespace

TextLineReader OpenTextLines(const QString& path, qint64 scanLimit) {
    auto file = std::make_shared<OpenedAsset>(OpenedAsset::Open(path));
    if (!file->IsOpen())
        ThrowInOutError(file->Failure());
    return TextLineReader([file] { return file->Read(kReadChunk); }, scanLimit);
}

void ReplaceWholeFile(const QString& path, const QByteArray& bytes) {
    replaceWholeFile(path, bytes, [](Step step, const std::error_code& failure) {
        // Creating a file in a folder that is not there: the old system's "path not found".
        if (step == Step::Create && failure == std::errc::no_such_file_or_directory)
            ThrowInOutError(kPathNotFound);
        ThrowInOutError(failure);
    });
}

void ReplaceWholeFile(const QString& path, const QByteArray& bytes,
                      const ReplaceFailureMessages& messages) {
    replaceWholeFile(path, bytes, [&](Step step, const std::error_code&) {
        throw Error(step == Step::Create ? messages.cannotCreate : messages.cannotWrite);
    });
}

void LetOversizedWritesFail() {
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
}
