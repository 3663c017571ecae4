#include "components/Accessibility.h"

#include "components/TBitCheckBox.h"
#include "components/TToolbarButton97.h"
#include "components/TUrlLabel.h"
#include "vcl/AssistiveTechnology.h"

#include <QAccessibleWidget>
#include <QMenu>
#include <QPointer>
#include <QTimer>

namespace {

const char* const kRoleProperty = "kwarxAccessibleRole";

// A control acts for a screen reader only where a reader could use it with the mouse: shown
// and enabled.
bool usable(const QWidget* control) {
    return control->isVisible() && control->isEnabled();
}

// Runs `act` on `button` once the screen reader's call has returned; nothing when the button
// has gone or cannot be used by then.
template <class Button, class Act> void actLater(Button* button, Act act) {
    QTimer::singleShot(0, button, [button = QPointer<Button>(button), act] {
        if (button && usable(button))
            act(button.data());
    });
}

class AccessibleButton : public QAccessibleWidget {
public:
    explicit AccessibleButton(QAbstractButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = button()->isDown();
        return s;
    }
    QStringList actionNames() const override {
        return usable(button()) ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& action) override {
        if (action == pressAction())
            actLater(button(), [](QAbstractButton* b) { b->click(); });
    }
};

class AccessibleToolbarButton : public AccessibleButton {
public:
    explicit AccessibleToolbarButton(TToolbarButton97* button) : AccessibleButton(button) {}

    TToolbarButton97* toolbarButton() const { return static_cast<TToolbarButton97*>(widget()); }

    QAccessible::Role role() const override {
        return toolbarButton()->DropdownArrow() ? QAccessible::ButtonMenu : QAccessible::Button;
    }
    QAccessible::State state() const override {
        QAccessible::State s = AccessibleButton::state();
        s.hasPopup = toolbarButton()->DropdownArrow();
        return s;
    }
    // Said after the caption: that the button opens a menu, which its look shows by the arrow.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description && toolbarButton()->DropdownArrow() &&
            widget()->accessibleDescription().isEmpty())
            return QStringLiteral("Otwiera menu");
        return AccessibleButton::text(t);
    }

    // The menu, closed or open, is the button's one child, so a reader finds its entries.
    int childCount() const override { return toolbarButton()->DropdownMenu() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        QMenu* menu = toolbarButton()->DropdownMenu();
        return index == 0 && menu ? QAccessible::queryAccessibleInterface(menu) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        QMenu* menu = toolbarButton()->DropdownMenu();
        return menu && child && child->object() == menu ? 0 : -1;
    }

    QStringList actionNames() const override {
        if (!usable(button()))
            return {};
        if (toolbarButton()->DropdownMenu())
            return {showMenuAction(), pressAction()};
        return {pressAction()};
    }
    // A menu button's press drops its menu, as the mouse press does; any other press clicks.
    void doAction(const QString& action) override {
        if (action != pressAction() && action != showMenuAction())
            return;
        actLater(toolbarButton(), [](TToolbarButton97* b) {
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
        return usable(box()) ? QStringList{toggleAction()} : QStringList{};
    }
    // Toggling is the click of the mouse or the space bar: the switch's own click handler
    // runs and sees the new state, so the setting it stands for follows.
    void doAction(const QString& action) override {
        if (action == toggleAction() || action == pressAction())
            actLater(box(), [](TBitCheckBox* b) { b->click(); });
    }
};

// A link says its caption and, as its description, where it leads; pressing it is its click.
class AccessibleLink : public QAccessibleWidget {
public:
    explicit AccessibleLink(TUrlLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

    TUrlLabel* link() const { return static_cast<TUrlLabel*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return link()->Caption();
        if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty())
            return link()->Target();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.linked = true;
        return s;
    }
    QStringList actionNames() const override {
        return usable(link()) ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& action) override {
        if (action == pressAction())
            actLater(link(), [](TUrlLabel* l) { l->Click(); });
    }
};

// A window's painted caption bar. Read by a screen reader it is a label, whose text is its
// name: as a title bar it would be read as a text without any.
class AccessibleCaptionBar : public QAccessibleWidget {
public:
    explicit AccessibleCaptionBar(QWidget* bar) : QAccessibleWidget(bar, QAccessible::TitleBar) {}

    QAccessible::Role role() const override {
        return AssistiveTechnologyActive() ? QAccessible::StaticText : QAccessible::TitleBar;
    }
};

// The components' own interfaces by class, then the role a window gave a control.
QAccessibleInterface* componentFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("TToolbarButton97"))
        return new AccessibleToolbarButton(static_cast<TToolbarButton97*>(object));
    if (className == QLatin1String("TBitCheckBox"))
        return new AccessibleBitCheckBox(static_cast<TBitCheckBox*>(object));
    if (className == QLatin1String("TUrlLabel"))
        return new AccessibleLink(static_cast<TUrlLabel*>(object));
    if (className == QLatin1String("TMSOfficeCaption"))
        return new AccessibleCaptionBar(static_cast<QWidget*>(object));
    if (className == QLatin1String("TOskelButton"))
        return new AccessibleButton(static_cast<QAbstractButton*>(object));
    if (!object || !object->isWidgetType())
        return nullptr;
    const QVariant role = object->property(kRoleProperty);
    if (!role.isValid())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Role(role.toInt()));
}

void installFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(componentFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

void SetAccessible(QWidget* widget, QAccessible::Role role, const QString& name) {
    installFactory();
    widget->setProperty(kRoleProperty, int(role));
    widget->setAccessibleName(name);
    SayWithoutBlanks(widget, name);
}

void DescribePicture(QWidget* picture, const QString& name, const QString& description) {
    picture->setAccessibleName(name);
    picture->setAccessibleDescription(description);
}

void InstallAccessibleButtons() {
    installFactory();
}
