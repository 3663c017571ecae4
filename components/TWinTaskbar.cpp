#include "components/TWinTaskbar.h"

#include "vcl/Handlers.h"

#include <QSystemTrayIcon>
#include <QWidget>

TWinTaskbar::TWinTaskbar(QWidget* owner, const QString& name, const QIcon& icon)
    : QObject(owner), owner_(owner) {
    setObjectName(name);
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    tray_ = new QSystemTrayIcon(icon, this);
    connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
        if (r == QSystemTrayIcon::Trigger || r == QSystemTrayIcon::DoubleClick)
            Click();
    });
    tray_->show();
}

TWinTaskbar::~TWinTaskbar() {
    if (tray_)
        tray_->hide();
}

bool TWinTaskbar::Visible() const {
    return tray_ && tray_->isVisible();
}

void TWinTaskbar::Click() {
    if (owner_->isMinimized())
        owner_->showNormal();
    owner_->raise();
    owner_->activateWindow();
    if (OnClick)
        RunHandler(OnClick);
}
