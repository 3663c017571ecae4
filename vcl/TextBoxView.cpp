#include "vcl/TextBoxView.h"

#include "vcl/Colors.h"
#include "vcl/KeptDrawingScrollBar.h"

#include <QApplication>
#include <QMouseEvent>

TextBoxView::TextBoxView(QWidget* box) : QPlainTextEdit(box) {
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
}

void TextBoxView::ShowText(const QString& text, int paragraphs) {
    setTabStopDistance(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 8);
    // The bar's appearing after the text would lay out every paragraph again, a little
    // narrower. Every paragraph takes at least one row of the font's height; the text's
    // surface is as high as the view, which has neither a border nor a horizontal bar.
    const bool scrolls = verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded &&
                         (paragraphs - 1) * fontMetrics().height() > height();
    if (scrolls)
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setPlainText(text);
    if (scrolls)
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void TextBoxView::mousePressEvent(QMouseEvent* event) {
    // Automatic drag mode: the press starts a drag that nothing accepts.
    if (event->button() == Qt::LeftButton && !dragging_) {
        dragging_ = true;
        QApplication::setOverrideCursor(Qt::ForbiddenCursor);
    }
    event->accept();
}

void TextBoxView::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void TextBoxView::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}

void TextBoxView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        endDrag();
    event->accept();
}

void TextBoxView::hideEvent(QHideEvent* event) {
    endDrag();
    QPlainTextEdit::hideEvent(event);
}

void TextBoxView::endDrag() {
    if (dragging_) {
        dragging_ = false;
        QApplication::restoreOverrideCursor();
    }
}
