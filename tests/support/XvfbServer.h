#pragma once

#include <QProcess>
#include <QSize>
#include <QString>

// An Xvfb server of its owner's own on a free display (the server picks it, so any number of
// them run side by side), ended with the object. It keeps its state when its last client
// leaves, so a program started right after another finds it as that one left it. The one
// launcher of the tests, the benchmarks and the page shots.
class XvfbServer {
public:
    explicit XvfbServer(QSize screen = QSize(1280, 1024));
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    bool running() const { return !display_.isEmpty(); }
    // ":N", or empty when the server did not come up.
    const QString& display() const { return display_; }

private:
    QProcess server_;
    QString display_;
};
