#pragma once

#include <QAbstractNativeEventFilter>
#include <QPoint>
#include <functional>

// The pointer's buttons pressed and let go over one window of this program, read from the X11
// connection as the server sends them, before Qt's own handling: so they come also while a
// modal window keeps Qt from handing that window any input. On another platform nothing comes.
class X11PointerButtons : public QAbstractNativeEventFilter {
public:
    struct Button {
        bool pressed; // else let go
        int number;   // 1 the left button
        QPoint at;    // in the window
    };

    // `window` names the watched window at the moment a button event comes (0 for none).
    X11PointerButtons(std::function<quintptr()> window,
                      std::function<void(const Button&)> onButton);
    ~X11PointerButtons() override;
    X11PointerButtons(const X11PointerButtons&) = delete;
    X11PointerButtons& operator=(const X11PointerButtons&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::function<quintptr()> window_;
    std::function<void(const Button&)> onButton_;
    int inputExtension_ = -1; // the X input extension's opcode, -1 where it is not there
};
