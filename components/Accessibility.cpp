#include "components/Accessibility.h"

#include "components/TBitCheckBox.h"
#include "components/TToolbarButton97.h"

#include <QAccessibleWidget>
#include <QMenu>
#include <QPointer>
#include <QTimer>

namespace {

const char* const kRoleProperty = "kwarxAccessibleRole";

QAccessibleInterface* roleFactory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    const QVariant role = object->property(kRoleProperty);
    if (!role.isValid())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Role(role.toInt()));
}

// Runs `act` on `button` once the screen reader's call has returned; nothing when the button
// has gone or is disabled by then.
template <class Button, class Act> void actLater(Button* button, Act act) {
    QTimer::singleShot(0, button, [button = QPointer<Button>(button), act] {
        if (button && button->isEnabled())
            act(button.data());
    });
}

class AccessibleToolbarButton : public QAccessibleWidget {
public:
    explicit AccessibleToolbarButton(TToolbarButton97* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    TToolbarButton97* button() const { return static_cast<TToolbarButton97*>(widget()); }

    QAccessible::Role role() const override {
        return button()->DropdownArrow() ? QAccessible::ButtonMenu : QAccessible::Button;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = button()->isDown();
        s.hasPopup = button()->DropdownArrow();
        return s;
    }

    // The menu, closed or open, is the button's one child, so a reader finds its entries.
    int childCount() const override { return button()->DropdownMenu() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        QMenu* menu = button()->DropdownMenu();
        return index == 0 && menu ? QAccessible::queryAccessibleInterface(menu) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        QMenu* menu = button()->DropdownMenu();
        return menu && child && child->object() == menu ? 0 : -1;
    }

    QStringList actionNames() const override {
        if (!button()->isEnabled())
            return {};
        if (button()->DropdownMenu())
            return {showMenuAction(), pressAction()};
        return {pressAction()};
    }
    // A menu button's press drops its menu, as the mouse press does; any other press clicks.
    void doAction(const QString& action) override {
        if (action != pressAction() && action != showMenuAction())
            return;
        actLater(button(), [](TToolbarButton97* b) {
            if (b->DropdownMenu())
                b->DropMenu();
            else
                b->click();
        });
    }
};

class AccessibleBitCheckBox : public QAccessibleWidget {
public:
    explicit AccessibleBitCheckBox(TBitCheckBox* box)
        : QAccessibleWidget(box, QAccessible::CheckBox) {}

    TBitCheckBox* box() const { return static_cast<TBitCheckBox*>(widget()); }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = box()->State() == TCheckBoxState::cbChecked;
        s.checkStateMixed = box()->State() == TCheckBoxState::cbGrayed;
        return s;
    }
    QStringList actionNames() const override {
        return box()->isEnabled() ? QStringList{toggleAction()} : QStringList{};
    }
    // Toggling is the click of the mouse or the space bar: the switch's own click handler
    // runs and sees the new state, so the setting it stands for follows.
    void doAction(const QString& action) override {
        if (action == toggleAction() || action == pressAction())
            actLater(box(), [](TBitCheckBox* b) { b->click(); });
    }
};

QAccessibleInterface* buttonFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("TToolbarButton97"))
        return new AccessibleToolbarButton(static_cast<TToolbarButton97*>(object));
    if (className == QLatin1String("TBitCheckBox"))
        return new AccessibleBitCheckBox(static_cast<TBitCheckBox*>(object));
    return nullptr;
}

} // namespace

void SetAccessible(QWidget* widget, QAccessible::Role role, const QString& name) {
    static const bool installed = [] {
        QAccessible::installFactory(roleFactory);
        return true;
    }();
    Q_UNUSED(installed);
    widget->setProperty(kRoleProperty, int(role));
    widget->setAccessibleName(name);
}

void DescribePicture(QWidget* picture, const QString& name, const QString& description) {
    picture->setAccessibleName(name);
    picture->setAccessibleDescription(description);
}

void InstallAccessibleButtons() {
    static const bool installed = [] {
        QAccessible::installFactory(buttonFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
