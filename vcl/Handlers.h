#pragma once

#include <QObject>
#include <functional>

// Runs an event handler the way every event of the program runs one: an error that leaves it
// is shown in the application's error box and the program goes on. Without an application
// object (a component on its own in a test) the handler simply runs.
void RunHandler(const std::function<void()>& handler);

// Connects `signal` of `sender` to `handler`, which then runs through RunHandler; the
// connection lives as long as `context`. The one way a control's event reaches its handler.
template <class Sender, class Signal, class Handler>
QMetaObject::Connection ConnectHandler(const Sender* sender, Signal signal, const QObject* context,
                                       Handler handler) {
    return QObject::connect(sender, signal, context,
                            [handler = std::move(handler)] { RunHandler(handler); });
}
