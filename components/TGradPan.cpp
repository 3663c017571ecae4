#include "components/TGradPan.h"

#include "components/Accessibility.h"

#include <QPainter>

TGradPan::TGradPan(QWidget* parent, const QString& name, const QString& caption, const QRect& rect)
    : QWidget(parent), caption_(caption) {
    setObjectName(name);
    setGeometry(rect);
    // Without a caption it is only the panel that holds other controls.
    SetAccessible(this, caption.isEmpty() ? QAccessible::Pane : QAccessible::StaticText, caption);
}

void TGradPan::SetColors(const QColor& start, const QColor& end) {
    start_ = start;
    end_ = end;
    update();
}

void TGradPan::SetTextEffect(TTextEffect e, const QColor& shadow) {
    textEffect_ = e;
    shadow_ = shadow;
    update();
}

void TGradPan::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (background_ == TBackgroundEffect::bdTileImage && !tile_.isNull()) {
        p.drawTiledPixmap(rect(), tile_);
    } else {
        // Vertical, inwards: the start colour at the top and bottom edges, the end colour
        // along the middle.
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, start_);
        g.setColorAt(0.5, end_);
        g.setColorAt(1, start_);
        p.fillRect(rect(), g);
    }
    if (caption_.isEmpty())
        return;
    p.setFont(font());
    if (textEffect_ == TTextEffect::teEmbossed) {
        p.setPen(shadow_);
        p.drawText(rect().translated(1, 1), Qt::AlignCenter, caption_);
    }
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(rect(), Qt::AlignCenter, caption_);
}
