#include "components/TWinTaskbar.h"

#include "vcl/Handlers.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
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
    if (QWidget* window = x11IconWindow()) {
        // A press on Qt's X11 icon window: from now on its presses and releases come here, and
        // this press's release makes the click.
        if (watched_ != window) {
            window->installEventFilter(this);
            watched_ = window;
        }
        pressed_ = true;
        return;
    }
    Click();
}

bool TWinTaskbar::eventFilter(QObject* watched, QEvent* event) {
    if (watched != watched_)
        return QObject::eventFilter(watched, event);
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
        type != QEvent::MouseButtonRelease)
        return QObject::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return QObject::eventFilter(watched, event);
    if (type != QEvent::MouseButtonRelease) {
        pressed_ = true;
        return true;
    }
    const bool over = watched_->rect().contains(mouse->position().toPoint());
    if (pressed_ && over)
        // After the release has been handled, so that no mouse grab outlives it into a modal
        // window the click opens.
        QMetaObject::invokeMethod(this, &TWinTaskbar::Click, Qt::QueuedConnection);
    pressed_ = false;
    return true;
}

void TWinTaskbar::Click() {
    if (owner_->isMinimized())
        owner_->showNormal();
    owner_->raise();
    owner_->activateWindow();
    if (OnClick)
        RunHandler(OnClick);
}
