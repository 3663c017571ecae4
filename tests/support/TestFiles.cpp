#include "TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <sys/stat.h>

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

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

QByteArray ReadFile(const QString& path, const QByteArray& ifUnreadable) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : ifUnreadable;
}

bool MakeFileOfKind(const QString& path, const QString& kind, const QByteArray& content) {
    if (kind == QLatin1String("file") || kind == QLatin1String("sparse")) {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size())
            return false;
        return kind == QLatin1String("file") || out.resize(qint64(1) << 30);
    }
    if (kind == QLatin1String("folder"))
        return QDir().mkpath(path);
    if (kind == QLatin1String("pipe"))
        return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    return kind == QLatin1String("none");
}

bool OpenToOthers(const QString& path, const QString& top) {
    const QString end = QDir::cleanPath(top);
    for (QString dir = QDir::cleanPath(path);; dir = QFileInfo(dir).path()) {
        struct stat status {};
        const QByteArray native = QFile::encodeName(dir);
        if (::stat(native.constData(), &status) != 0 ||
            ::chmod(native.constData(), (status.st_mode & 07777) | S_IROTH | S_IXOTH) != 0)
            return false;
        if (dir == end)
            return true;
        if (dir.size() <= end.size())
            return false; // `top` is not above `path`
    }
}
