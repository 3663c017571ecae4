#include "content/AssetTable.h"

#include "platform/AssetPath.h"
#include "platform/UserFolders.h"

#include <QFileInfo>

namespace {

// An installed copy: the installation lays this file out beside the program, and nothing
// else does. Who runs it, and whether they may write its folder, does not matter: root too
// keeps its settings out of the installed tree.
bool isInstalledCopy() {
    return QFileInfo::exists(AssetPath(QStringLiteral(KWARX_INSTALLED_MARKER)));
}

} // namespace

QString AssetFile(Asset asset) {
    const AssetName& entry = AssetNameOf(asset);
    const QString name = QString::fromUtf8(entry.name.data(), qsizetype(entry.name.size()));
    const QString path = AssetPath(name);
    if (entry.kind == AssetKind::Settings && isInstalledCopy())
        // The settings go where the user's other programs keep theirs.
        return UserConfigFolder() + name;
    if (entry.kind == AssetKind::Music && !QFileInfo(path).isFile())
        // With no program directory the name stays bare, its backslashes the system's separator.
        return AssetPathFrom(QString(), name);
    return path;
}
