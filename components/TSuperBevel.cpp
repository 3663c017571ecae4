#include "components/TSuperBevel.h"

#include "vcl/Edges.h"

#include <QPainter>

TSuperBevel::TSuperBevel(QWidget* parent, const QString& name, const QRect& rect, TShape shape,
                         TStyle style)
    : QWidget(parent), shape_(shape), style_(style) {
    setObjectName(name);
    setGeometry(rect);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TSuperBevel::SetColors(const QColor& highlight, const QColor& shadow) {
    highlight_ = highlight;
    shadow_ = shadow;
    update();
}

void TSuperBevel::SetBevelWidth(int width) {
    width_ = width;
    update();
}

void TSuperBevel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const bool lowered = style_ == TStyle::sbLowered;
    const QColor first = lowered ? shadow_ : highlight_;
    const QColor second = lowered ? highlight_ : shadow_;
    switch (shape_) {
    case TShape::sbBox:
        DrawEdge(p, rect(), {first, second}, width_);
        break;
    case TShape::sbFrame:
        // Two frames offset by the edge's width: an etched (lowered) or embossed (raised) line.
        DrawEdge(p, rect().adjusted(0, 0, -width_, -width_), {first, first}, width_);
        DrawEdge(p, rect().adjusted(width_, width_, 0, 0), {second, second}, width_);
        break;
    case TShape::sbTopLine:
        p.fillRect(0, 0, width(), width_, first);
        p.fillRect(0, width_, width(), width_, second);
        break;
    }
}
