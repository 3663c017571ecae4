#include "TellingReader.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTest>

ProgramCopy::ProgramCopy() {
    dir_.remove(QStringLiteral("kwarx"));
    QFile::copy(QStringLiteral(KWARX_READER_TELLING_BOXES), path("kwarx"));
}

bool ProgramCopy::write(const QString& relative, const QByteArray& bytes) {
    dir_.write(relative, bytes);
    return ReadFile(path(relative)) == bytes;
}

TellingReader::TellingReader(const ProgramCopy& program, const QStringList& extraEnvironment,
                             const QStringList& launcher) {
    process_.setWorkingDirectory(program.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), TestXvfb().display());
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    for (const QString& setting : extraEnvironment)
        env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    process_.setProcessEnvironment(env);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (launcher.isEmpty())
        process_.start(program.path("kwarx"), {});
    else
        process_.start(launcher.first(), launcher.mid(1) << program.path("kwarx"));
}

TellingReader::~TellingReader() {
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

QStringList TellingReader::boxes() {
    while (process_.canReadLine()) {
        const QByteArray line = process_.readLine().chopped(1);
        if (line.startsWith("BOX "))
            boxes_ << QString::fromUtf8(line.mid(4));
    }
    return boxes_;
}

qint64 TellingReader::peakMegabytes() const {
    QFile status(QStringLiteral("/proc/%1/status").arg(process_.processId()));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() / 1024;
    return -1;
}
