#include "platform/ProgramFile.h"

#include <QFile>

namespace {

QString& overridden() {
    static QString name;
    return name;
}

} // namespace

void OverrideProgramFileName(const QString& fileName) {
    overridden() = fileName;
}

QString ProgramFileName() {
    if (!overridden().isEmpty())
        return overridden();
    return QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
}
