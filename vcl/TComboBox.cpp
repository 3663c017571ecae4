#include "vcl/TComboBox.h"

#include "vcl/Handlers.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace {

// List items of one fixed height.
class FixedHeightDelegate : public QStyledItemDelegate {
public:
    FixedHeightDelegate(int height, QObject* parent)
        : QStyledItemDelegate(parent), height_(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }

private:
    int height_;
};

} // namespace

TComboBox::TComboBox(QWidget* parent, const QString& name, const QRect& rect) : QComboBox(parent) {
    setObjectName(name);
    setGeometry(rect);
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr); // the field keeps what is typed; nothing is filled in
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QComboBox::activated, this, [this](int index) { chosen(index); });
    connect(lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& text) { edited(text); });
}

void TComboBox::SetItemIndex(int index) {
    setCurrentIndex(index);
}

void TComboBox::SetText(const QString& text) {
    setEditText(text);
}

void TComboBox::SetItemHeight(int height) {
    itemHeight_ = height;
    view()->setItemDelegate(new FixedHeightDelegate(height, view()));
}

void TComboBox::chosen(int) {
    if (OnClick)
        RunHandler(OnClick);
    if (OnChange)
        RunHandler(OnChange);
}

void TComboBox::edited(const QString& text) {
    int match = -1;
    if (!text.isEmpty())
        for (int i = 0; i < count() && match < 0; ++i)
            if (itemText(i).startsWith(text, Qt::CaseInsensitive))
                match = i;
    if (match != currentIndex()) {
        // Selecting an item puts its text into the field; the reader's text stays.
        const int cursor = lineEdit()->cursorPosition();
        setCurrentIndex(match);
        lineEdit()->setText(text);
        lineEdit()->setCursorPosition(cursor);
    }
    if (OnChange)
        RunHandler(OnChange);
}
