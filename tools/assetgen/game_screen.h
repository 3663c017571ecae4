// What the drawn game screens share: a painter in the game's own resolution, the pieces of its
// display (outlined text, bevelled panels and buttons, shaded balls) and the hexes of the maps.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>
#include <QSize>
#include <QString>

class QFont;

// A painter that draws in the game's own screen resolution, scaled to the picture.
struct Screen {
    QImage image;
    QPainter p;
    Screen(QSize size, QSizeF design);
    QImage finish();
};

// Outlined text, as game displays print over busy pictures.
void hud(QPainter& p, const QFont& f, QPointF origin, const QString& text, QColor colour);

void panel(QPainter& p, const QRectF& r, QColor top, QColor bottom);
void button(QPainter& p, const QRectF& r, const QString& text, QColor face);

QRadialGradient ball(QPointF c, qreal r, QColor base);

// A flat-topped hexagon of corner radius r, as the war games' maps are made of.
QPolygonF hexagon(QPointF c, qreal r);
