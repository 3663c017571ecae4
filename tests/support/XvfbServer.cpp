#include "XvfbServer.h"

#include <unistd.h>

XvfbServer::XvfbServer(QSize screen) {
    int fds[2];
    if (pipe(fds) != 0)
        return;
    // It reports every display number it finds taken on its way to a free one.
    server_.setStandardErrorFile(QProcess::nullDevice());
    server_.start(QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QString::number(fds[1]), QStringLiteral("-screen"),
                   QStringLiteral("0"),
                   QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
                   QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
    ::close(fds[1]);
    QByteArray number;
    char c;
    if (server_.waitForStarted(5000))
        while (::read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
    ::close(fds[0]);
    if (!number.isEmpty())
        display_ = QLatin1Char(':') + QString::fromLatin1(number);
}

XvfbServer::~XvfbServer() {
    if (server_.state() == QProcess::NotRunning)
        return;
    server_.terminate();
    if (!server_.waitForFinished(3000))
        server_.kill();
    server_.waitForFinished(1000);
}
