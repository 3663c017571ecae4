#include "vcl/TPopupMenu.h"

#include "vcl/AssistiveTechnology.h"
#include "vcl/Fonts.h"

namespace {

// The caption as the menu shows it: an "&" is a character of its own.
QString shownText(QString caption) {
    return caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

TMenuItem::TMenuItem(QObject* parent, const QString& name, const QString& caption)
    : QAction(parent), caption_(caption) {
    setObjectName(name);
    setText(shownText(caption));
    // A screen reader says the entry's text: without the blanks some captions end with.
    WhenAssistiveTechnologyActive(this, [this] { setText(shownText(caption_.trimmed())); });
}

TPopupMenu::TPopupMenu(QWidget* parent, const QString& name) : QMenu(parent) {
    setObjectName(name);
    // A menu is a window of its own, which takes no font from the window that owns it: the
    // system's menu face.
    setFont(MsSansSerifFont());
}

TMenuItem* TPopupMenu::Add(const QString& name, const QString& caption) {
    auto* item = new TMenuItem(this, name, caption);
    addAction(item);
    return item;
}

QList<TMenuItem*> TPopupMenu::Items() const {
    QList<TMenuItem*> items;
    for (QAction* action : actions())
        if (auto* item = qobject_cast<TMenuItem*>(action))
            items.append(item);
    return items;
}
