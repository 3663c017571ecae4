#include "vcl/TBevel.h"

#include <QPainter>

TBevel::TBevel(QWidget* parent, const QString& name, const QRect& rect, TBevelShape shape,
               TBevelStyle style)
    : QWidget(parent), shape_(shape), style_(style) {
    setObjectName(name);
    setGeometry(rect);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor shadow(128, 128, 128);
    const QColor light(Qt::white);
    const QColor first = style_ == TBevelStyle::bsLowered ? shadow : light;
    const QColor second = style_ == TBevelStyle::bsLowered ? light : shadow;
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
        p.setPen(first);
        p.drawLine(0, 0, w, 0);
        p.drawLine(0, 0, 0, h);
        p.setPen(second);
        p.drawLine(0, h, w, h);
        p.drawLine(w, 0, w, h);
        break;
    case TBevelShape::bsFrame:
        p.setPen(first);
        p.drawRect(0, 0, w - 1, h - 1);
        p.setPen(second);
        p.drawRect(1, 1, w - 1, h - 1);
        break;
    case TBevelShape::bsTopLine:
        hline(0, first, second);
        break;
    case TBevelShape::bsBottomLine:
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
