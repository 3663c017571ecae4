#include "PulseServer.h"

#include <QDeadlineTimer>
#include <QThread>

PulseServer::PulseServer() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Its state, cookie and runtime files stay in the benchmark's own folder.
    for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_STATE_HOME"})
        env.insert(QString::fromLatin1(name), dir_.path());
    env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), dir_.filePath("runtime"));
    env.insert(QStringLiteral("PULSE_STATE_PATH"), dir_.filePath("state"));
    env.remove(QStringLiteral("DISPLAY"));
    server_.setProcessEnvironment(env);
    server_.setStandardOutputFile(QProcess::nullDevice());
    server_.setStandardErrorFile(dir_.filePath("server.log"));
    server_.start(QStringLiteral("pulseaudio"),
                  {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                   QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
                   QStringLiteral("--disable-shm=yes"), QStringLiteral("-L"),
                   // Without rewinds, so that the monitor records every sample the sink played.
                   QStringLiteral("module-null-sink sink_name=%1 rate=44100 channels=2 norewinds=1")
                       .arg(QString::fromLatin1(kSink)),
                   QStringLiteral("-L"),
                   QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=%1")
                       .arg(dir_.filePath("native"))});
    if (!server_.waitForStarted(5000))
        return;
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired() && server_.state() == QProcess::Running) {
        QProcess info;
        info.start(QStringLiteral("pactl"),
                   {QStringLiteral("--server=") + address(), QStringLiteral("info")});
        if (info.waitForFinished(5000) && info.exitCode() == 0) {
            running_ = true;
            return;
        }
        QThread::msleep(50);
    }
}

PulseServer::~PulseServer() {
    if (server_.state() == QProcess::NotRunning)
        return;
    server_.terminate();
    if (!server_.waitForFinished(3000))
        server_.kill();
    server_.waitForFinished(1000);
}
