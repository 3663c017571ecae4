#pragma once

#include <QProcess>
#include <QRect>
#include <QString>

// An Xvfb server of the test's own on a free display, ended with the session.
class XvfbSession {
public:
    XvfbSession();
    ~XvfbSession();
    bool running() const { return !display_.isEmpty(); }
    QString display() const { return display_; } // e.g. ":12"

private:
    QProcess server_;
    QString display_;
};

// The geometry of the top-level window with this exact title on `display`, or an empty rect.
QRect FindWindow(const QString& display, const QString& title);

// Moves the pointer to `at` (root coordinates) and clicks the left button, with xdotool.
bool ClickAt(const QString& display, QPoint at);
bool PressKey(const QString& display, const QString& key);
