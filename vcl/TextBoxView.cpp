#include "vcl/TextBoxView.h"

#include "vcl/Colors.h"
#include "vcl/KeptDrawingScrollBar.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QMouseEvent>
#include <QTextBlock>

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

TextBoxView::Shown TextBoxView::shown() {
    // Every change of the text's layout (a new text, a font, a width) counts.
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    if (layout != watchedLayout_) {
        watchedLayout_ = layout;
        const auto changed = [this] { ++layoutChanges_; };
        connect(layout, &QAbstractTextDocumentLayout::update, this, changed);
        connect(layout, &QAbstractTextDocumentLayout::updateBlock, this, changed);
        connect(layout, &QAbstractTextDocumentLayout::documentSizeChanged, this, changed);
        ++layoutChanges_;
    }
    const QWidget* area = viewport();
    return {area->size(),
            area->devicePixelRatio(),
            layout,
            layoutChanges_,
            document()->revision(),
            contentOffset(),
            firstVisibleBlock().blockNumber(),
            area->palette().cacheKey(),
            area->palette().currentColorGroup(),
            font(),
            placeholderText(),
            isEnabled(),
            style()};
}

void TextBoxView::paintEvent(QPaintEvent* event) {
    // A caret or a selection comes and goes: a box that may show one is drawn live.
    const bool keepable = textInteractionFlags() == Qt::NoTextInteraction &&
                          !textCursor().hasSelection() && extraSelections().isEmpty();
    drawing_.Paint(viewport(), event, shown(), keepable,
                   [this, event] { QPlainTextEdit::paintEvent(event); });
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
