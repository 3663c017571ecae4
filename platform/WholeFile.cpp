#include "platform/WholeFile.h"

#include "platform/AssetFileOpen.h"
#include "platform/CHandles.h"
#include "platform/InOutError.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <filesystem>
#include <functional>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int kPathNotFound = 3;

using File = UniqueStdioFile;

File openFile(const QString& path, const char* mode) {
    return File(std::fopen(QFile::encodeName(path).constData(), mode));
}

fs::path nativePath(const QString& path) {
    return fs::path(QFile::encodeName(path).toStdString());
}

// Writes, flushes and closes; the first failure is returned, the file closed in any case.
std::error_code writeAndClose(File file, const QByteArray& bytes) {
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), file.get()) !=
            size_t(bytes.size()) ||
        std::fflush(file.get()) != 0)
        return LastSystemError();
    if (fsync(fileno(file.get())) != 0)
        return LastSystemError();
    // Closed here rather than by its owner, whose close cannot say that it failed.
    if (std::fclose(file.release()) != 0)
        return LastSystemError();
    return {};
}

// A new file beside `path`, always under the same hidden name that no one else would give a
// file: a write cut short by a kill or a power cut leaves at most that one file behind, and
// the next write replaces it. It is made anew each time (never opened as it is), so whatever
// lies under that name, a link too, is replaced and not written through. Its name, or why
// none was made.
std::pair<File, QString> createFileBeside(const QString& path, std::error_code& failure) {
    const QFileInfo target(path);
    const QString name =
        target.path() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".kwarx-new");
    const fs::path native = nativePath(name);
    for (int attempt = 0;; ++attempt) {
        std::error_code ignored; // creating the file says what went wrong
        fs::remove(native, ignored);
        File file = openFile(name, "wbx");
        if (file)
            return {std::move(file), name};
        failure = LastSystemError();
        // Another copy of the program writing at the same moment made it first.
        if (failure != std::errc::file_exists || attempt == 8)
            return {};
    }
}

} // namespace

QByteArray ReadFileStart(const QString& path, qint64 limit) {
    OpenedAsset file = OpenedAsset::Open(path);
    if (!file.IsOpen())
        ThrowInOutError(file.Failure());
    return file.Read(limit);
}

namespace {

// The steps of a replacement; `failed` words the failure of one of them and raises it.
enum class Step { Create, Write };

void replaceWholeFile(const QString& path, const QByteArray& bytes,
                      const std::function<void(Step, const std::error_code&)>& failed) {
    const fs::path target = nativePath(path);
    std::error_code statusFailure;
    const fs::file_status old = fs::status(target, statusFailure);
    const bool replacing = !statusFailure && fs::is_regular_file(old);
    if (replacing && (old.permissions() & fs::perms::owner_write) == fs::perms::none)
        return failed(Step::Create, std::make_error_code(std::errc::permission_denied));

    std::error_code failure;
    auto [file, newName] = createFileBeside(path, failure);
    if (!file)
        return failed(Step::Create, failure);
    const fs::path newFile = nativePath(newName);
    failure = writeAndClose(std::move(file), bytes);
    Step step = Step::Write;
    if (!failure && replacing) {
        std::error_code ignored; // the new file keeps its default permissions then
        fs::permissions(newFile, old.permissions(), ignored);
    }
    if (!failure) {
        step = Step::Create;
        fs::rename(newFile, target, failure);
    }
    if (failure) {
        std::error_code ignored;
        fs::remove(newFile, ignored);
        failed(step, failure);
    }
}

} // namespace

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
