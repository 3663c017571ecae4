#pragma once

#include "XvfbServer.h"

#include <QProcess>
#include <QString>

// An Xvfb server of the benchmark's own with the openbox window manager on it, both ended
// with the object: the X11 platform as a desktop gives it to a program.
class XDisplay {
public:
    XDisplay();
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    // ":N", or empty when the server or its window manager did not come up.
    const QString& name() const { return name_; }
    // The environment of a program that is to show its windows here.
    QProcessEnvironment environment() const;

private:
    XvfbServer server_;
    QProcess manager_;
    QString name_;
};
