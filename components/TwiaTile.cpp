#include "components/TwiaTile.h"

#include "components/Accessibility.h"
#include "components/PixelArt.h"

#include <QPainter>

TwiaTile::TwiaTile(QWidget* parent, const QString& name, const QRect& rect, const QImage& bitmap)
    : QWidget(parent), bitmap_(bitmap.convertToFormat(QImage::Format_ARGB32)) {
    setObjectName(name);
    setGeometry(rect);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Named by the window that shows it: what it shows, never the component's name.
    SetAccessible(this, QAccessible::Graphic, QString());
}

void TwiaTile::SetTransparentColor(const QColor& key) {
    const QRgb keyRgb = key.rgb() | 0xff000000u;
    for (int y = 0; y < bitmap_.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(bitmap_.scanLine(y));
        for (int x = 0; x < bitmap_.width(); ++x) {
            if ((line[x] | 0xff000000u) == keyRgb)
                line[x] = 0;
        }
    }
    update();
}

void TwiaTile::paintEvent(QPaintEvent*) {
    if (bitmap_.isNull())
        return;
    QPainter p(this);
    for (int y = 0; y < height(); y += bitmap_.height())
        for (int x = 0; x < width(); x += bitmap_.width())
            DrawPixelArt(p, QPoint(x, y), bitmap_);
}
