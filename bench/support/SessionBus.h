#pragma once

#include <QProcess>
#include <QString>

// A D-Bus session bus of the benchmark's own, as every desktop session has one: without it the
// D-Bus library of a measured program would try to launch one at its first use (the
// accessibility bridge, the tray). Ended with the object.
class SessionBus {
public:
    SessionBus();
    ~SessionBus();
    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;

    bool running() const { return !address_.isEmpty(); }
    // The address for DBUS_SESSION_BUS_ADDRESS.
    const QString& address() const { return address_; }

private:
    QProcess daemon_;
    QString address_;
};
