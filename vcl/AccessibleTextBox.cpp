#include "vcl/AccessibleTextBox.h"

#include "vcl/TRichEdit.h"

#include <QAccessibleWidget>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace {

// The text is the box's stored lines, as the box lays them out once shown: one paragraph per
// line. Offsets are those of the document of the box's view, so where a character is on screen
// can be asked of the view while the box is shown.
class AccessibleTextBox : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleTextBox(TRichEdit* box)
        : QAccessibleWidget(box, QAccessible::EditableText) {}

    TRichEdit* box() const { return static_cast<TRichEdit*>(widget()); }
    QPlainTextEdit* view() const { return box()->TextView(); }

    // The text interface is the second base class, so the cast is needed to adjust the pointer
    // before it becomes a void pointer. Without this override the base class would not offer the
    // text methods.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The box's parts on screen are its view's, once it has one: the viewport and the places
    // of the scroll bars.
    int childCount() const override {
        const QAccessibleInterface* shown = viewFace();
        return shown ? shown->childCount() : 0;
    }
    QAccessibleInterface* child(int index) const override {
        const QAccessibleInterface* shown = viewFace();
        return shown ? shown->child(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const QAccessibleInterface* shown = viewFace();
        return shown ? shown->indexOfChild(child) : -1;
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.selectableText = false;
        return s;
    }

    // No selection. The reading position is the box's caret where the box has one, else a
    // position of the reader's own that moves nothing on screen.
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override {
        if (box()->HasCaret())
            return std::min(view()->textCursor().position(), characterCount());
        return std::min(cursor_, characterCount());
    }
    void setCursorPosition(int position) override {
        cursor_ = std::clamp(position, 0, characterCount());
        if (box()->HasCaret() && view()->document()->characterCount() > cursor_) {
            QTextCursor at(view()->document());
            at.setPosition(cursor_);
            view()->setTextCursor(at);
        }
    }

    // A negative or too large end means the end of the text, so (0, -1) returns everything. A
    // start beyond the end gives an empty string.
    QString text(int startOffset, int endOffset) const override {
        const QString all = whole();
        if (endOffset < 0 || endOffset > all.size())
            endOffset = int(all.size());
        startOffset = std::clamp(startOffset, 0, endOffset);
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(whole().size()); }

    // A sentence takes the blank lines after it, and a blank line the sentence after it: a
    // screen reader reading sentence by sentence then gets no empty one, which it would wait on.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override {
        QString found =
            QAccessibleTextInterface::textAtOffset(offset, type, startOffset, endOffset);
        if (type != QAccessible::SentenceBoundary || *startOffset < 0)
            return found;
        const QString all = whole();
        const auto blank = [&all](int from, int to) {
            return all.mid(from, to - from).trimmed().isEmpty();
        };
        int start = *startOffset;
        int end = *endOffset;
        while (end < all.size()) {
            int nextStart = 0;
            int nextEnd = 0;
            QAccessibleTextInterface::textAtOffset(end, type, &nextStart, &nextEnd);
            if (nextEnd <= end || (!blank(start, end) && !blank(end, nextEnd)))
                break;
            end = nextEnd;
        }
        *endOffset = end;
        return all.mid(start, end - start);
    }

    QRect characterRect(int offset) const override {
        if (!box()->isVisible() || offset < 0 || offset >= characterCount())
            return {};
        QTextCursor at(view()->document());
        at.setPosition(offset);
        const QRect caret = view()->cursorRect(at);
        QTextCursor next(at);
        next.movePosition(QTextCursor::NextCharacter);
        const int width = next.block() == at.block()
                              ? std::max(1, view()->cursorRect(next).left() - caret.left())
                              : 1;
        return QRect(view()->viewport()->mapToGlobal(caret.topLeft()),
                     QSize(width, caret.height()));
    }
    int offsetAtPoint(const QPoint& point) const override {
        if (!box()->isVisible())
            return -1;
        const QPoint local = view()->viewport()->mapFromGlobal(point);
        if (!view()->viewport()->rect().contains(local))
            return -1;
        return view()->cursorForPosition(local).position();
    }
    // Scrolls the box so that the passage is in view; nothing else changes.
    void scrollToSubstring(int startIndex, int) override {
        if (!box()->isVisible() || startIndex < 0 || startIndex >= characterCount())
            return;
        QTextCursor at(view()->document());
        at.setPosition(startIndex);
        view()->setTextCursor(at);
        view()->ensureCursorVisible();
    }
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QString whole() const { return box()->Lines().join(QChar::LineFeed); }
    QAccessibleInterface* viewFace() const {
        return box()->HasTextView() ? QAccessible::queryAccessibleInterface(view()) : nullptr;
    }

    int cursor_ = 0;
};

QAccessibleInterface* textBoxFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("TRichEdit"))
        return new AccessibleTextBox(static_cast<TRichEdit*>(object));
    // Null tells Qt that this factory has no answer, and it goes on looking elsewhere.
    return nullptr;
}

} // namespace

void InstallAccessibleTextBoxes() {
    // A local static is initialised once, so repeated calls register the factory a single time.
    static const bool installed = [] {
        QAccessible::installFactory(textBoxFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
