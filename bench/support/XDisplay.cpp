#include "XDisplay.h"

#include <QDeadlineTimer>
#include <QThread>
#include <unistd.h>

namespace {

// The manager announces itself on the root window once it manages the screen.
bool waitForManager(const QProcessEnvironment& env) {
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        QProcess xprop;
        xprop.setProcessEnvironment(env);
        xprop.start(QStringLiteral("xprop"),
                    {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
        if (xprop.waitForFinished(5000) && xprop.readAllStandardOutput().contains("window id"))
            return true;
        QThread::msleep(50);
    }
    return false;
}

} // namespace

XDisplay::XDisplay() {
    int fds[2];
    if (pipe(fds) != 0)
        return;
    // It reports every display number it finds taken on its way to a free one.
    server_.setStandardErrorFile(QProcess::nullDevice());
    server_.start(QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QString::number(fds[1]), QStringLiteral("-screen"),
                   QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp"), QStringLiteral("-noreset")});
    ::close(fds[1]);
    QByteArray number;
    char c;
    while (server_.waitForStarted(5000) && ::read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    ::close(fds[0]);
    if (number.isEmpty())
        return;
    name_ = QLatin1Char(':') + QString::fromLatin1(number);
    manager_.setProcessEnvironment(environment());
    manager_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    manager_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    if (!manager_.waitForStarted(5000) || !waitForManager(environment()))
        name_.clear();
}

XDisplay::~XDisplay() {
    for (QProcess* process : {&manager_, &server_}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(3000))
            process->kill();
        process->waitForFinished(1000);
    }
}

QProcessEnvironment XDisplay::environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), name_);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return env;
}
