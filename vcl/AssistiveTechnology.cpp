#include "vcl/AssistiveTechnology.h"

#include <QAccessible>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace {

// The calls waiting for assistive technology, run once when Qt's accessibility turns on.
class Waiting : public QAccessible::ActivationObserver {
public:
    Waiting() { QAccessible::installActivationObserver(this); }

    void add(QObject* context, std::function<void()> turnOn) {
        calls_.push_back({context, std::move(turnOn)});
    }

    void accessibilityActiveChanged(bool active) override {
        if (!active)
            return;
        for (auto& [context, turnOn] : std::exchange(calls_, {}))
            if (context)
                turnOn();
    }

private:
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> calls_;
};

Waiting& waiting() {
    static Waiting* const calls = new Waiting; // lives as long as Qt's accessibility may call it
    return *calls;
}

} // namespace

bool AssistiveTechnologyActive() {
    return QAccessible::isActive();
}

void WhenAssistiveTechnologyActive(QObject* context, std::function<void()> turnOn) {
    if (AssistiveTechnologyActive())
        turnOn();
    else
        waiting().add(context, std::move(turnOn));
}

void TakesFocusForAssistiveTechnology(QWidget* control) {
    WhenAssistiveTechnologyActive(control, [control] { control->setFocusPolicy(Qt::TabFocus); });
}

void SayWithoutBlanks(QWidget* widget, const QString& caption) {
    const QString said = caption.trimmed();
    if (said != caption)
        WhenAssistiveTechnologyActive(widget, [widget, said] { widget->setAccessibleName(said); });
}

bool IsPressKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}
