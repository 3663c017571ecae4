#include "components/TWinTaskbar.h"

#include "platform/X11PointerButtons.h"
#include "vcl/Handlers.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>

TWinTaskbar::TWinTaskbar(QWidget* owner, const QString& name, const QIcon& icon)
    : QObject(owner), owner_(owner) {
    setObjectName(name);
    // On X11 Qt watches for a notification area that starts later and docks the icon there;
    // elsewhere a platform without one now has none for this run.
    if (!QSystemTrayIcon::isSystemTrayAvailable() &&
        QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    tray_ = new QSystemTrayIcon(icon, this);
    connect(tray_, &QSystemTrayIcon::activated, this, &TWinTaskbar::activated);
    tray_->show();
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        x11Buttons_ = std::make_unique<X11PointerButtons>(
            [this]() -> quintptr {
                QWidget* window = x11IconWindow();
                return window ? window->winId() : 0;
            },
            [this](const X11PointerButtons::Button& button) {
                x11Button(button.pressed, button.number, button.at);
            });
}

TWinTaskbar::~TWinTaskbar() {
    if (tray_)
        tray_->hide();
}

bool TWinTaskbar::Visible() const {
    return tray_ && tray_->isVisible() && QSystemTrayIcon::isSystemTrayAvailable();
}

QWidget* TWinTaskbar::x11IconWindow() const {
    // Qt's X11 icon window, told from another icon's by its place: the icon's geometry is that
    // window's.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("QSystemTrayIconSys") &&
            QRect(window->mapToGlobal(QPoint(0, 0)), window->size()) == tray_->geometry())
            return window;
    return nullptr;
}

void TWinTaskbar::activated(QSystemTrayIcon::ActivationReason reason) {
    if (reason != QSystemTrayIcon::Trigger && reason != QSystemTrayIcon::DoubleClick)
        return;
    if (x11Buttons_ && x11IconWindow())
        return; // the X11 icon window's own buttons make its clicks
    Click();
}

void TWinTaskbar::x11Button(bool pressed, int number, QPoint at) {
    constexpr int kLeftButton = 1;
    if (number != kLeftButton)
        return;
    if (pressed) {
        pressed_ = true;
        return;
    }
    QWidget* window = x11IconWindow();
    const bool over = window && window->rect().contains(at);
    if (pressed_ && over)
        // After the release has been handled, so that no mouse grab outlives it into a modal
        // window the click opens.
        QMetaObject::invokeMethod(this, &TWinTaskbar::Click, Qt::QueuedConnection);
    pressed_ = false;
}

void TWinTaskbar::Click() {
    if (owner_->isMinimized())
        owner_->showNormal();
    owner_->raise();
    owner_->activateWindow();
    if (OnClick)
        RunHandler(OnClick);
}
