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

TellingReader::TellingReader(const ProgramCopy& program, const QStringList& extraEnvironment) {
    process_.setWorkingDirectory(program.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), TestXvfb().display());
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    for (const QString& setting : extraEnvironment)
        env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    process_.setProcessEnvironment(env);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(program.path("kwarx"), {});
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

QPoint CloseBoxOf(const QRect& window) {
    return window.topLeft() + QPoint(window.width() - 3 - 10, 3 + 9);
}

bool WaitFor(const std::function<bool()>& condition, int ms) {
    QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(100);
    }
    return true;
}

namespace {

bool movePointer(QPoint to) {
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), TestXvfb().display());
    tool.setProcessEnvironment(env);
    tool.start(QStringLiteral("xdotool"),
               {QStringLiteral("mousemove"), QString::number(to.x()), QString::number(to.y())});
    return tool.waitForFinished(10000) && tool.exitStatus() == QProcess::NormalExit &&
           tool.exitCode() == 0;
}

} // namespace

QRect OpenOptionsWithF2(const QRect& main) {
    // The pointer over the main window gives it the keys as well.
    if (!movePointer(main.center()))
        return {};
    QRect options;
    WaitFor([&] {
        PressKey(TestXvfb().display(), "F2");
        return WaitFor(
            [&] { return !(options = FindWindow(TestXvfb().display(), kOptionsTitle)).isEmpty(); },
            1000);
    });
    return options;
}

QByteArray ContentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}
