#include "TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

ProgramDirCopy::ProgramDirCopy() {
    const QString from = QStringLiteral(KWARX_PROGRAM_DIR);
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        // The settings a run of the program left there are no part of the program.
        if (it.fileName() == QStringLiteral("kwarx.cfg"))
            continue;
        const QString target = dir_.path() + source.mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(source, target);
    }
}

void ProgramDirCopy::remove(const QString& relative) {
    const QString target = path() + relative;
    if (QFileInfo(target).isDir())
        QDir(target).removeRecursively();
    else
        QFile::remove(target);
}

void ProgramDirCopy::write(const QString& relative, const QByteArray& bytes) {
    QFile file(path() + relative);
    QDir().mkpath(QFileInfo(file).path());
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
