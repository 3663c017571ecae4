#pragma once

#include <QIcon>
#include <QObject>
#include <functional>

class QSystemTrayIcon;
class QWidget;

// The icon in the desktop's notification area. A left-button click (each release, also the
// two of a double-click) first brings `owner` to the front, then runs OnClick. On a desktop
// without a notification area there is simply no icon.
class TWinTaskbar : public QObject {
    Q_OBJECT
public:
    TWinTaskbar(QWidget* owner, const QString& name, const QIcon& icon);
    ~TWinTaskbar() override;

    bool Visible() const;
    // What a left-button release over the icon does.
    void Click();

    std::function<void()> OnClick;

private:
    QWidget* owner_;
    QSystemTrayIcon* tray_ = nullptr;
};
