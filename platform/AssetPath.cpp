#include "platform/AssetPath.h"

#include "platform/ProgramFile.h"

#include <QDir>

QString ProgramDirectoryOf(const QString& programFile) {
    // Up to its last separator, that included; a name without one has no directory.
    return programFile.left(programFile.lastIndexOf(u'/') + 1);
}

QString AssetPathFrom(const QString& programFile, const QString& name) {
    QString relative = name;
    relative.replace(u'\\', u'/');
    return ProgramDirectoryOf(programFile) + relative;
}

QString AssetPath(const QString& name) {
    return AssetPathFrom(ProgramFileName(), name);
}

QString InCurrentFolder(const QString& fileName) {
    if (fileName.isEmpty() || !QDir::isRelativePath(fileName))
        return fileName;
    const QString folder = QDir::currentPath();
    return folder.isEmpty() ? fileName : folder + QLatin1Char('/') + fileName;
}
