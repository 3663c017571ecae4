#include "XDisplay.h"

#include <QDeadlineTimer>
#include <QThread>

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
    if (!server_.running())
        return;
    name_ = server_.display();
    manager_.setProcessEnvironment(environment());
    manager_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    manager_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    if (!manager_.waitForStarted(5000) || !waitForManager(environment()))
        name_.clear();
}

XDisplay::~XDisplay() {
    // The manager goes first; the server goes with its own object.
    if (manager_.state() != QProcess::NotRunning) {
        manager_.terminate();
        if (!manager_.waitForFinished(3000))
            manager_.kill();
        manager_.waitForFinished(1000);
    }
}

QProcessEnvironment XDisplay::environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), name_);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return env;
}
