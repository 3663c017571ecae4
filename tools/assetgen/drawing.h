// Shared drawing helpers for the generated pictures: fonts, lettering, bevels, glows, shadows.
#pragma once

#include <QColor>
#include <QFont>
#include <QGradientStops>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

class XorShift;

enum class Family { Sans, Serif, Mono };

// A Liberation font at a pixel size. checkFonts() stops the generator when the families are
// missing, since a substitute would change every picture.
QFont font(Family family, int pixelSize, bool bold = false, bool italic = false);
void checkFonts();

// The font made smaller, if need be, until the text's ink is at most maxWidth wide.
QFont fitted(QFont f, const QString& text, qreal maxWidth);

// A blank picture, its painter set up for smooth drawing.
QImage canvas(int width, int height, QColor fill = Qt::transparent);
void smooth(QPainter& p);

QLinearGradient vertical(const QRectF& r, const QGradientStops& stops);
QLinearGradient horizontal(const QRectF& r, const QGradientStops& stops);

// The outline of a line of text with its baseline starting at `origin`.
QPainterPath textPath(const QFont& f, QPointF origin, const QString& text);
// The same, placed so that the text's ink is centred on `centre`.
QPainterPath centredText(const QFont& f, QPointF centre, const QString& text);

// The house faces of the lettering: chrome with a horizon line, and gold.
extern const QGradientStops kChromeFace;
extern const QGradientStops kGoldFace;

// Lettering in the manner of the time: a shadow, a dark outline and a gradient face.
struct Lettering {
    QGradientStops face;
    QColor outline = Qt::black;
    qreal outlineWidth = 2.0;
    QPointF shadowOffset{3, 3};
    QColor shadow = QColor(0, 0, 0, 150);
    int shadowBlur = 2;
};
void drawLettering(QPainter& p, const QPainterPath& text, const Lettering& style);

// A drop shadow of a shape, softened.
void dropShadow(QPainter& p, const QPainterPath& shape, QPointF offset, QColor colour, int blur);

// Raised or sunken frame of `width` pixels in the style of the old window toolkits.
void bevel(QPainter& p, const QRect& r, int width, QColor light, QColor dark);

// A round soft light.
void glow(QPainter& p, QPointF centre, qreal radius, QColor colour);

// Scattered small stars of varying brightness.
void stars(QPainter& p, const QRectF& area, XorShift& rng, int count, qreal maxSize = 1.6);

// A box blur of the picture, radius in pixels, applied a few times for a soft result.
QImage blurred(const QImage& image, int radius);

// A dark vignette over the whole picture, as under studio lights.
void vignette(QPainter& p, const QRectF& area, int strength);

// Film-like grain, so that the "photos" do not look flat.
void grain(QImage& image, uint32_t seed, int amount);
