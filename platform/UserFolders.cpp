#include "platform/UserFolders.h"

#include "platform/InOutError.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <filesystem>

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
