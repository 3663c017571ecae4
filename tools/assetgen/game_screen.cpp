#include "game_screen.h"

#include "drawing.h"

#include <cmath>
#include <numbers>

Screen::Screen(QSize size, QSizeF design)
    : image(canvas(size.width(), size.height(), Qt::black)), p(&image) {
    smooth(p);
    p.scale(size.width() / design.width(), size.height() / design.height());
}

QImage Screen::finish() {
    p.end();
    return image;
}

void hud(QPainter& p, const QFont& f, QPointF origin, const QString& text, QColor colour) {
    const QPainterPath path = textPath(f, origin, text);
    p.save();
    p.setPen(QPen(QColor(0, 0, 0, 220), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
    p.fillPath(path, colour);
}

void panel(QPainter& p, const QRectF& r, QColor top, QColor bottom) {
    p.fillRect(r, vertical(r, {{0, top}, {1, bottom}}));
    bevel(p, r.toRect(), 2, top.lighter(160), bottom.darker(180));
}

void button(QPainter& p, const QRectF& r, const QString& text, QColor face) {
    panel(p, r, face.lighter(130), face.darker(150));
    p.fillPath(centredText(font(Family::Sans, 10, true), r.center(), text), QColor(250, 240, 210));
}

QRadialGradient ball(QPointF c, qreal r, QColor base) {
    QRadialGradient g(c, r, c - QPointF(r * 0.4, r * 0.4));
    g.setColorAt(0, base.lighter(170));
    g.setColorAt(0.5, base);
    g.setColorAt(1, base.darker(240));
    return g;
}

QPolygonF hexagon(QPointF c, qreal r) {
    QPolygonF shape;
    for (int k = 0; k < 6; ++k)
        shape << c + QPointF(r * std::cos(k * std::numbers::pi / 3),
                             r * std::sin(k * std::numbers::pi / 3));
    return shape;
}
