#include "components/TSuperBevel.h"

#include <QPainter>
#include <qdrawutil.h>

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
    QPalette colours = palette();
    colours.setColor(QPalette::Light, highlight_);
    colours.setColor(QPalette::Dark, shadow_);
    const bool sunken = style_ == TStyle::sbLowered;
    switch (shape_) {
    case TShape::sbBox:
        qDrawShadePanel(&p, rect(), colours, sunken, width_);
        break;
    case TShape::sbFrame:
        qDrawShadeRect(&p, rect(), colours, sunken, width_, 0);
        break;
    case TShape::sbTopLine:
        p.fillRect(0, 0, width(), width_, sunken ? shadow_ : highlight_);
        p.fillRect(0, width_, width(), width_, sunken ? highlight_ : shadow_);
        break;
    }
}
