/*
 * Paints a two-colour line, box or frame that looks sunk into the surface or raised from it. The
 * constructor fixes shape and style; paintEvent turns the style into a pair of colours, and the
 * shape into DrawEdge calls or two adjacent lines.
 */
#include "vcl/TBevel.h"

#include "vcl/Edges.h"

#include <QPainter>

TBevel::TBevel(QWidget* parent, const QString& name, const QRect& rect, TBevelShape shape,
               TBevelStyle style)
    : QWidget(parent), shape_(shape), style_(style) {
    setObjectName(name);
    setGeometry(rect);
    // Clicks go through to what lies beneath, so a bevel drawn around controls does not block
    // them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const bool lowered = style_ == TBevelStyle::bsLowered;
    const QColor first = lowered ? ClassicColor::Shadow : ClassicColor::Highlight;
    const QColor second = lowered ? ClassicColor::Highlight : ClassicColor::Shadow;
    const int w = width() - 1;
    const int h = height() - 1;
    auto hline = [&](int y, const QColor& a, const QColor& b) {
        p.setPen(a);
        p.drawLine(0, y, w, y);
        p.setPen(b);
        p.drawLine(0, y + 1, w, y + 1);
    };
    auto vline = [&](int x, const QColor& a, const QColor& b) {
        p.setPen(a);
        p.drawLine(x, 0, x, h);
        p.setPen(b);
        p.drawLine(x + 1, 0, x + 1, h);
    };
    switch (shape_) {
    case TBevelShape::bsBox:
        DrawEdge(p, rect(), {{first, second}});
        break;
    case TBevelShape::bsFrame:
        // Two rings one pixel apart: an etched (lowered) or embossed (raised) frame.
        DrawEdge(p, rect().adjusted(0, 0, -1, -1), {{first, first}});
        // At a width of 10 the first ring spans columns 0 to 8 and this one 1 to 9; where they
        // cross, the later one shows.
        DrawEdge(p, rect().adjusted(1, 1, 0, 0), {{second, second}});
        break;
    case TBevelShape::bsTopLine:
        hline(0, first, second);
        break;
    case TBevelShape::bsBottomLine:
        // The pair takes rows h - 1 and h: at a height of 50 these are 48 and 49, the last two.
        hline(h - 1, first, second);
        break;
    case TBevelShape::bsLeftLine:
        vline(0, first, second);
        break;
    case TBevelShape::bsRightLine:
        vline(w - 1, first, second);
        break;
    }
}
