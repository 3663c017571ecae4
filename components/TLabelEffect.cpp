#include "components/TLabelEffect.h"

#include "components/Accessibility.h"
#include "vcl/Colors.h"

#include <QPainter>

TLabelEffect::TLabelEffect(QWidget* parent, const QString& name, const QString& caption,
                           const QRect& rect)
    : QWidget(parent), caption_(caption) {
    setObjectName(name);
    setGeometry(rect);
    SetAccessible(this, QAccessible::StaticText, caption);
}

void TLabelEffect::SetColors(const QColor& face, const QColor& shadow) {
    face_ = face;
    shadow_ = shadow;
    update();
}

void TLabelEffect::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    const QRect text = rect().adjusted(1, 1, -kDepth, -kDepth);
    const Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    p.setPen(shadow_);
    for (int d = kDepth; d > 0; --d)
        p.drawText(text.translated(d, d), align, caption_);
    p.setPen(clWhite);
    p.drawText(text.translated(-1, -1), align, caption_);
    p.setPen(face_);
    p.drawText(text, align, caption_);
}
