#include "content/AssetTable.h"

#include "platform/AssetPath.h"

#include <QFileInfo>

QString AssetFile(Asset asset) {
    const AssetName& entry = AssetNameOf(asset);
    const QString name = QString::fromUtf8(entry.name.data(), qsizetype(entry.name.size()));
    const QString path = AssetPath(name);
    if (entry.kind == AssetKind::Music && !QFileInfo(path).isFile())
        // With no program directory the name stays bare, its backslashes the system's separator.
        return AssetPathFrom(QString(), name);
    return path;
}
