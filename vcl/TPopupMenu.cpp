#include "vcl/TPopupMenu.h"

#include "vcl/Fonts.h"

TMenuItem::TMenuItem(QObject* parent, const QString& name, const QString& caption)
    : QAction(parent), caption_(caption) {
    setObjectName(name);
    QString shown = caption;
    setText(shown.replace(QLatin1Char('&'), QStringLiteral("&&")));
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
