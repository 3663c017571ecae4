#pragma once

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>
#include <functional>

class QWidget;

// The icon in the desktop's notification area. A left-button click (each release, also the
// two of a double-click) first brings `owner` to the front, then runs OnClick. Without a
// notification area at start there is no icon until one appears.
//
// What the platforms report: Qt's own X11 icon window (the XEmbed notification area) reports the
// press, so there the release is read from that window; an icon shown through the D-Bus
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void activated(QSystemTrayIcon::ActivationReason reason);
    QWidget* x11IconWindow() const;

    QWidget* owner_;
    QSystemTrayIcon* tray_ = nullptr;
    QPointer<QWidget> watched_; // Qt's X11 icon window, whose releases are read here
    bool pressed_ = false;
};
