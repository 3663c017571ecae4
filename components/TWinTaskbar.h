#pragma once

#include <QIcon>
#include <QObject>
#include <QSystemTrayIcon>
#include <functional>
#include <memory>

class QWidget;
class X11PointerButtons;

// The icon in the desktop's notification area. A left-button click (each release, also the
// two of a double-click) first brings `owner` to the front, then runs OnClick. Without a
// notification area at start there is no icon until one appears.
//
// What the platforms report: Qt's own X11 icon window (the XEmbed notification area) reports the
// press, and none at all while a modal window is open, so there the buttons are read from the X11
// connection beneath Qt, and a click while the credits are open still reaches OnClick (which
// refuses it there); an icon shown through the D-Bus
// StatusNotifierItem host and the Windows notification area report the click as the host or the
// system makes it, on the release (Windows reports the second press of a double-click instead of
// its release).
class TWinTaskbar : public QObject {
    Q_OBJECT
public:
    TWinTaskbar(QWidget* owner, const QString& name, const QIcon& icon);
    ~TWinTaskbar() override;

    // Whether the icon is in a notification area, and where (empty where the platform does not
    // say).
    bool Visible() const;
    QRect Geometry() const { return tray_ ? tray_->geometry() : QRect(); }
    // What a left-button release over the icon does.
    void Click();

    std::function<void()> OnClick;

private:
    void activated(QSystemTrayIcon::ActivationReason reason);
    QWidget* x11IconWindow() const;
    void x11Button(bool pressed, int number, QPoint at);

    QWidget* owner_;
    QSystemTrayIcon* tray_ = nullptr;
    std::unique_ptr<X11PointerButtons> x11Buttons_; // over Qt's X11 icon window
    bool pressed_ = false;
};
