#pragma once

#include <QAction>
#include <QMenu>

// An entry of a popup menu. Its caption is shown exactly as written: an "&" in it is a
// character, never the mark of an accelerator letter, and the entry has no shortcut.
class TMenuItem : public QAction {
    Q_OBJECT
public:
    TMenuItem(QObject* parent, const QString& name, const QString& caption);
    QString Caption() const { return caption_; }

private:
    QString caption_;
};

// A popup menu: dropped down by its opener, it takes the mouse and keyboard until an entry is
// chosen, Escape is pressed or the mouse is pressed outside it.
class TPopupMenu : public QMenu {
    Q_OBJECT
public:
    TPopupMenu(QWidget* parent, const QString& name);
    TMenuItem* Add(const QString& name, const QString& caption);
    QList<TMenuItem*> Items() const;
};
