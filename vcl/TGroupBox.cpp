#include "vcl/TGroupBox.h"

#include "vcl/Edges.h"

#include <QPainter>

TGroupBox::TGroupBox(QWidget* parent, const QString& caption, const QRect& rect)
    : QGroupBox(caption, parent) {
    setGeometry(rect);
}

void TGroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // The top line runs through the middle of the caption's line.
    const int top = metrics.height() / 2;
    const QRect frame = rect().adjusted(0, top, 0, 0);
    DrawEdge(painter, frame.adjusted(0, 0, -1, -1), {{ClassicColor::Shadow, ClassicColor::Shadow}});
    DrawEdge(painter, frame.adjusted(1, 1, 0, 0),
             {{ClassicColor::Highlight, ClassicColor::Highlight}});
    if (title().isEmpty())
        return;
    constexpr int kCaptionLeft = 8;
    constexpr int kCaptionGap = 2; // background either side of the caption
    const int width = metrics.horizontalAdvance(title());
    const QRect caption(kCaptionLeft, 0, width + 2 * kCaptionGap, metrics.height());
    painter.fillRect(caption, palette().color(backgroundRole()));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, title());
}
