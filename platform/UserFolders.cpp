#include "platform/UserFolders.h"

#include "platform/InOutError.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <filesystem>
#include <unistd.h>

namespace {

std::function<bool(const QString&)>& overriddenCheck() {
    static std::function<bool(const QString&)> check;
    return check;
}

} // namespace

bool IsWritableFolder(const QString& dir) {
    if (overriddenCheck())
        return overriddenCheck()(dir);
    // access() asks for this user's rights and knows of read-only mounts, where the
    // permission bits alone would say yes.
    const QByteArray native = QFile::encodeName(dir.isEmpty() ? QStringLiteral(".") : dir);
    return ::access(native.constData(), W_OK | X_OK) == 0;
}

void OverrideWritableFolderCheck(std::function<bool(const QString&)> check) {
    overriddenCheck() = std::move(check);
}

QString UserConfigFolder() {
    // Honours XDG_CONFIG_HOME and falls back to ~/.config, as the desktop's other programs do.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return base + QStringLiteral("/kwarx/");
}

void MakeFolderOf(const QString& file) {
    const std::filesystem::path folder =
        std::filesystem::path(QFile::encodeName(file).toStdString()).parent_path();
    if (folder.empty())
        return;
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure)
        ThrowInOutError(failure);
}
