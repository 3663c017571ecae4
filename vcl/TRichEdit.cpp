#include "vcl/TRichEdit.h"

#include "vcl/AccessibleTextBox.h"
#include "vcl/AssistiveTechnology.h"
#include "vcl/Colors.h"
#include "vcl/KeptDrawingScrollBar.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>

TRichEdit::TRichEdit(QWidget* parent, const QString& name) : QPlainTextEdit(parent) {
    InstallAccessibleTextBoxes();
    setObjectName(name);
    setReadOnly(true);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Its gradients were most of the time a page took to show again: drawn once, kept.
    setVerticalScrollBar(new KeptDrawingScrollBar(Qt::Vertical, this));
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setUndoRedoEnabled(false);
    viewport()->setCursor(Qt::ArrowCursor);
    setContextMenuPolicy(Qt::NoContextMenu);
    QPalette p = palette();
    p.setColor(QPalette::Base, clWhite);
    setPalette(p);
    // Read from the keyboard: a caret that moves through the text, which stays read-only. The
    // text is laid out at once, so that the box's showing later tells a screen reader of
    // nothing but the box itself.
    WhenAssistiveTechnologyActive(this, [this] {
        setFocusPolicy(Qt::TabFocus);
        setTextInteractionFlags(Qt::TextSelectableByKeyboard);
        if (!filled_)
            fill();
    });
}

bool TRichEdit::HasCaret() const {
    return textInteractionFlags() & Qt::TextSelectableByKeyboard;
}

void TRichEdit::SetLines(const QStringList& lines) {
    SetLines([lines] { return lines; });
}

void TRichEdit::SetLines(std::function<QStringList()> source) {
    source_ = std::move(source);
    lines_.clear();
    filled_ = false;
    if (isVisible() || HasCaret())
        fill();
}

const QStringList& TRichEdit::Lines() const {
    if (source_)
        lines_ = std::exchange(source_, {})();
    return lines_;
}

void TRichEdit::fill() {
    // Most of the boxes are on pages not shown yet: reading their texts and building
    // their documents waits until then, which keeps start-up short.
    filled_ = true;
    setTabStopDistance(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 8);
    // A text that is sure to be longer than the box gets its scroll bar before it is laid out:
    // the bar's appearing afterwards would lay out every paragraph again, a little narrower.
    // Every paragraph takes at least one row of the font's height.
    const QStringList& lines = Lines();
    const bool scrolls = verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded &&
                         (lines.size() - 1) * fontMetrics().height() > viewport()->height();
    if (scrolls)
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setPlainText(lines.join(QChar::LineFeed));
    if (scrolls)
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void TRichEdit::showEvent(QShowEvent* event) {
    if (!filled_)
        fill();
    QPlainTextEdit::showEvent(event);
}

void TRichEdit::mousePressEvent(QMouseEvent* event) {
    // Automatic drag mode: the press starts a drag that nothing accepts.
    if (event->button() == Qt::LeftButton && !dragging_) {
        dragging_ = true;
        QApplication::setOverrideCursor(Qt::ForbiddenCursor);
    }
    event->accept();
}

void TRichEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void TRichEdit::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}

void TRichEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        endDrag();
    event->accept();
}

void TRichEdit::hideEvent(QHideEvent* event) {
    endDrag();
    QPlainTextEdit::hideEvent(event);
}

void TRichEdit::endDrag() {
    if (dragging_) {
        dragging_ = false;
        QApplication::restoreOverrideCursor();
    }
}
