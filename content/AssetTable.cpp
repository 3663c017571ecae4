#include "content/AssetTable.h"

#include "platform/AssetPath.h"
#include "platform/ProgramFile.h"
#include "platform/UserFolders.h"

#include <QFileInfo>

namespace {

// An installed copy: its program directory is there but belongs to the system. (A directory
// that is not there at all is no installed copy; writing beside it fails, and says so.)
bool isInstalledCopy() {
    const QString dir = ProgramDirectoryOf(ProgramFileName());
    return QFileInfo(dir.isEmpty() ? QStringLiteral(".") : dir).isDir() && !IsWritableFolder(dir);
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
