#pragma once

#include <QComboBox>
#include <functional>

// A drop-down list with an edit field. Choosing an item in the list (with the mouse or the
// arrow keys) raises OnClick and then OnChange; an edit in the field raises OnChange alone.
// While the reader types, the list selects the first item that begins with the text typed,
// ignoring case, or none when no item does, as the system's own combo box does; the typed
// text itself stays as typed. Enter in the field neither adds nor chooses an item.
class TComboBox : public QComboBox {
    Q_OBJECT
public:
    TComboBox(QWidget* parent, const QString& name, const QRect& rect);

    // The selected item, or -1 when none is selected.
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int index);
    QString Text() const { return currentText(); }
    void SetText(const QString& text);
    void SetItemHeight(int height);
    int ItemHeight() const { return itemHeight_; }

    std::function<void()> OnClick;
    std::function<void()> OnChange;

private:
    void chosen(int index);
    void edited(const QString& text);

    int itemHeight_ = 0;
};
