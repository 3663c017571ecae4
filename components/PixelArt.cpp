#include "components/PixelArt.h"

void DrawPixelArt(QPainter& painter, const QPoint& at, const QImage& image) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(at, image);
}

void DrawPixelArt(QPainter& painter, const QPoint& at, const QPixmap& pixmap) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(at, pixmap);
}
