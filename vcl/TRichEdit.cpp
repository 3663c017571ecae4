#include "vcl/TRichEdit.h"

#include "vcl/AccessibleTextBox.h"
#include "vcl/AssistiveTechnology.h"
#include "vcl/TextBoxView.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QTextCursor>

TRichEdit::TRichEdit(QWidget* parent, const QString& name) : QWidget(parent) {
    InstallAccessibleTextBoxes();
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    // Read from the keyboard: the box takes the focus, and its view a caret that moves through
    // the text, which stays read-only. The text is laid out at once, so that the box's showing
    // later tells a screen reader of nothing but the box itself.
    WhenAssistiveTechnologyActive(this, [this] {
        caret_ = true;
        setFocusPolicy(Qt::TabFocus);
        TextView()->setTextInteractionFlags(Qt::TextSelectableByKeyboard);
        if (!filled_)
            fill();
    });
}

void TRichEdit::SetLines(const QStringList& lines) {
    SetLines([lines] { return lines; });
}

void TRichEdit::SetLines(std::function<QStringList()> source) {
    source_ = std::move(source);
    lines_.clear();
    filled_ = false;
    if (view_ && (isVisible() || caret_))
        fill();
}

const QStringList& TRichEdit::Lines() const {
    if (source_)
        lines_ = std::exchange(source_, {})();
    return lines_;
}

void TRichEdit::setVerticalScrollBarPolicy(Qt::ScrollBarPolicy policy) {
    scrollBarPolicy_ = policy;
    if (view_)
        view_->setVerticalScrollBarPolicy(policy);
}

QPlainTextEdit* TRichEdit::TextView() {
    makeView();
    return view_;
}

bool TRichEdit::Dragging() const {
    return view_ && view_->Dragging();
}

void TRichEdit::makeView() {
    // A view takes some thirty times as long as a plain widget to build, and some twenty-five
    // kilobytes: a window of many pages builds only those of the pages shown.
    if (view_)
        return;
    view_ = new TextBoxView(this);
    view_->setGeometry(rect());
    view_->setVerticalScrollBarPolicy(scrollBarPolicy_);
    // The surface of the text has the focus whenever the box has it, as in any text box.
    view_->viewport()->setFocusProxy(this);
    connect(view_, &QPlainTextEdit::cursorPositionChanged, this, &TRichEdit::tellCaretMoved);
    connect(view_, &QPlainTextEdit::selectionChanged, this, &TRichEdit::tellSelectionChanged);
    if (isVisible())
        view_->show();
}

void TRichEdit::fill() {
    // Reading the texts and laying them out waits until a box is shown, which keeps start-up
    // short.
    filled_ = true;
    const QStringList& lines = Lines();
    view_->ShowText(lines.join(QChar::LineFeed), int(lines.size()));
}

void TRichEdit::showEvent(QShowEvent* event) {
    makeView();
    if (!filled_)
        fill();
    QWidget::showEvent(event);
}

void TRichEdit::resizeEvent(QResizeEvent* event) {
    if (view_)
        view_->setGeometry(rect());
    QWidget::resizeEvent(event);
}

// The focus is the box's, which a screen reader knows: the view reads its keys as its own.
bool TRichEdit::event(QEvent* event) {
    if (view_ &&
        (event->type() == QEvent::ShortcutOverride ||
         (event->type() == QEvent::ContextMenu &&
          static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard)))
        view_->TakeEvent(event);
    return QWidget::event(event);
}

void TRichEdit::keyPressEvent(QKeyEvent* event) {
    if (view_)
        view_->TakeKeyPress(event);
    else
        QWidget::keyPressEvent(event);
}

void TRichEdit::keyReleaseEvent(QKeyEvent* event) {
    if (view_)
        view_->TakeKeyRelease(event);
    else
        QWidget::keyReleaseEvent(event);
}

void TRichEdit::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (view_)
        view_->TakeFocusIn(event);
}

void TRichEdit::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (view_)
        view_->TakeFocusOut(event);
}

// A screen reader follows the caret and the selection of the box it has the focus on.
void TRichEdit::tellCaretMoved() {
    if (!caret_)
        return;
    QAccessibleTextCursorEvent moved(this, view_->textCursor().position());
    QAccessible::updateAccessibility(&moved);
}

void TRichEdit::tellSelectionChanged() {
    if (!caret_)
        return;
    const QTextCursor cursor = view_->textCursor();
    QAccessibleTextSelectionEvent changed(this, cursor.anchor(), cursor.position());
    QAccessible::updateAccessibility(&changed);
}
