/*
 * Paints the shared parts of the generated pictures with QPainter and, for blur and grain,
 * directly on the pixels. Text is turned into outlines first, so lettering, shadows and centring
 * work on ordinary paths and their ink boxes. drawLettering() builds on dropShadow(), which paints
 * into a layer of its own and softens it with blurred(). Helpers that draw random detail take a
 * generator or a seed, so equal input gives equal pictures.
 */
#include "drawing.h"

#include "xorshift.h"

#include <QFontInfo>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const char* familyName(Family family) {
    switch (family) {
    case Family::Serif:
        return "Liberation Serif";
    case Family::Mono:
        return "Liberation Mono";
    default:
        return "Liberation Sans";
    }
}

} // namespace

// The fall from light to dark blue between 0.42 and 0.50 makes the horizon line; spreading these
// stops would blur it.
const QGradientStops kChromeFace = {{0.0, QColor(255, 255, 255)},
                                    {0.42, QColor(150, 190, 255)},
                                    {0.50, QColor(20, 40, 120)},
                                    {0.56, QColor(70, 110, 200)},
                                    {1.0, QColor(210, 240, 255)}};
const QGradientStops kGoldFace = {{0.0, QColor(255, 252, 210)},
                                  {0.45, QColor(255, 200, 60)},
                                  {0.55, QColor(190, 110, 10)},
                                  {1.0, QColor(255, 220, 120)}};

QFont font(Family family, int pixelSize, bool bold, bool italic) {
    QFont f(familyName(family));
    // A size in points would depend on the resolution of the paint device.
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(true);
    return f;
}

void checkFonts() {
    for (Family family : {Family::Sans, Family::Serif, Family::Mono}) {
        // QFontInfo tells which font was really matched, while QFont would just return the
        // requested name.
        const QFontInfo info(font(family, 12));
        if (info.family() != familyName(family))
            qFatal("assetgen: the font %s is missing (found %s); install fonts-liberation2",
                   familyName(family), qPrintable(info.family()));
    }
}

// Tries one pixel less at a time and stops at 6, so the result can still be too wide. A font set
// in points reports a pixel size of -1 and comes back unchanged.
QFont fitted(QFont f, const QString& text, qreal maxWidth) {
    while (f.pixelSize() > 6 && textPath(f, {0, 0}, text).boundingRect().width() > maxWidth)
        f.setPixelSize(f.pixelSize() - 1);
    return f;
}

QImage canvas(int width, int height, QColor fill) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so the fill is needed even for a transparent canvas.
    image.fill(fill);
    return image;
}

void smooth(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// The gradient is tied to the coordinates of r, not to the shape filled with it; beyond r the end
// colours continue.
QLinearGradient vertical(const QRectF& r, const QGradientStops& stops) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setStops(stops);
    return g;
}

QLinearGradient horizontal(const QRectF& r, const QGradientStops& stops) {
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setStops(stops);
    return g;
}

QPainterPath textPath(const QFont& f, QPointF origin, const QString& text) {
    QPainterPath path;
    path.addText(origin, f, text);
    return path;
}

QPainterPath centredText(const QFont& f, QPointF centre, const QString& text) {
    QPainterPath path = textPath(f, {0, 0}, text);
    const QRectF ink = path.boundingRect();
    // Moves the ink box, not the baseline or the advance width, so a text without descenders is
    // centred by what is visible.
    path.translate(centre - ink.center());
    return path;
}

void dropShadow(QPainter& p, const QPainterPath& shape, QPointF offset, QColor colour, int blur) {
    // The margin leaves room for the blur, which reaches 2 * blur pixels: a blur of 2 gets 8
    // pixels on each side.
    const QRectF box = shape.boundingRect().translated(offset).adjusted(
        -3 * blur - 2, -3 * blur - 2, 3 * blur + 2, 3 * blur + 2);
    QImage layer = canvas(int(std::ceil(box.width())), int(std::ceil(box.height())));
    {
        QPainter q(&layer);
        smooth(q);
        // With a shape at 10, an offset of 3 and a blur of 2, the box starts at 5 and the shape
        // lands at 8 in the layer. Drawing the layer at 5 then puts the shadow at 13, which is 10
        // + 3.
        q.translate(-box.topLeft() + offset);
        q.fillPath(shape, colour);
    }
    p.drawImage(box.topLeft(), blur > 0 ? blurred(layer, blur) : layer);
}

void drawLettering(QPainter& p, const QPainterPath& text, const Lettering& style) {
    if (style.shadow.alpha() > 0)
        dropShadow(p, text, style.shadowOffset, style.shadow, style.shadowBlur);
    // Zero has to be skipped, as Qt draws a pen of width 0 as a one-pixel line.
    if (style.outlineWidth > 0) {
        p.save();
        // A stroke is centred on its path and the face later covers the inner half, so double the
        // width leaves outlineWidth visible outside.
        p.setPen(QPen(style.outline, 2 * style.outlineWidth, Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(text);
        p.restore();
    }
    p.fillPath(text, vertical(text.boundingRect(), style.face));
}

// Each turn draws a one-pixel frame inside the previous one. The dark lines come second and so own
// the top right and bottom left corners. Swapping the two colours turns a raised frame into a
// sunken one.
void bevel(QPainter& p, const QRect& r, int width, QColor light, QColor dark) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < width; ++i) {
        const QRect e = r.adjusted(i, i, -i, -i);
        p.setPen(light);
        p.drawLine(e.topLeft(), e.topRight());
        p.drawLine(e.topLeft(), e.bottomLeft());
        p.setPen(dark);
        p.drawLine(e.bottomLeft(), e.bottomRight());
        p.drawLine(e.topRight(), e.bottomRight());
    }
    p.restore();
}

void glow(QPainter& p, QPointF centre, qreal radius, QColor colour) {
    QRadialGradient g(centre, radius);
    QColor edge = colour;
    edge.setAlpha(0);
    QColor mid = colour;
    // A fast fall near the centre and a long faint tail: alpha 90 drops to 30 at 35 percent of the
    // radius and to 0 at the rim.
    mid.setAlpha(colour.alpha() / 3);
    g.setColorAt(0, colour);
    g.setColorAt(0.35, mid);
    g.setColorAt(1, edge);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

// A star takes the same draws from rng whether or not it gets a glow. The caller's generator moves
// on, so another count changes whatever is drawn from it afterwards.
void stars(QPainter& p, const QRectF& area, XorShift& rng, int count, qreal maxSize) {
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF at(rng.range(area.left(), area.right()),
                         rng.range(area.top(), area.bottom()));
        // The power makes bright stars rare: a draw of 0.5 gives about 0.18, hence a radius near
        // 0.68 at the default maxSize and an alpha near 0.53.
        const double brightness = std::pow(rng.unit(), 2.5);
        const qreal size = 0.4 + maxSize * brightness;
        const int tint = rng.between(0, 2);
        const QColor c = tint == 0   ? QColor(255, 240, 220)
                         : tint == 1 ? QColor(210, 225, 255)
                                     : QColor(255, 255, 255);
        QColor shown = c;
        shown.setAlphaF(std::min(1.0, 0.35 + brightness));
        p.setBrush(shown);
        p.drawEllipse(at, size, size);
        if (brightness > 0.6)
            glow(p, at, size * 4, QColor(c.red(), c.green(), c.blue(), 90));
    }
    p.restore();
}

QImage blurred(const QImage& image, int radius) {
    // Two box passes each way, with running sums; pixels outside count as transparent.
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The window holds the pixel and radius neighbours on either side, 5 for a radius of 2.
    const int w = out.width(), h = out.height(), window = 2 * radius + 1;
    const qsizetype rowStride = out.bytesPerLine() / 4;
    std::vector<int> buffer(size_t(std::max(w, h)) * 4);
    int* line = buffer.data();
    QRgb* bits = reinterpret_cast<QRgb*>(out.bits());
    auto pass = [&](bool rows) {
        const int outer = rows ? h : w, inner = rows ? w : h;
        const qsizetype step = rows ? 1 : rowStride;
        for (int o = 0; o < outer; ++o) {
            QRgb* first = bits + (rows ? o * rowStride : o);
            // The line is copied out first, because the results overwrite pixels that the running
            // sum still has to subtract.
            for (int i = 0; i < inner; ++i) {
                const QRgb c = first[i * step];
                int* l = line + 4 * i;
                l[0] = qAlpha(c);
                l[1] = qRed(c);
                l[2] = qGreen(c);
                l[3] = qBlue(c);
            }
            int sum[4] = {0, 0, 0, 0};
            // Starts with pixels 0 to radius - 1; the loop below adds the next one before its
            // first result. With a radius of 2, pixel 0 sums 0 to 2, and pixel 3 adds 5 and drops
            // 0.
            for (int k = 0; k < std::min(radius, inner); ++k)
                for (int ch = 0; ch < 4; ++ch)
                    sum[ch] += line[4 * k + ch];
            for (int i = 0; i < inner; ++i) {
                const int enter = i + radius, leave = i - radius - 1;
                if (enter < inner)
                    for (int ch = 0; ch < 4; ++ch)
                        sum[ch] += line[4 * enter + ch];
                if (leave >= 0)
                    for (int ch = 0; ch < 4; ++ch)
                        sum[ch] -= line[4 * leave + ch];
                // Dividing by the full window even at the borders makes edges fade out. Rounding
                // down keeps each colour no larger than its alpha, as the premultiplied format
                // demands.
                first[i * step] =
                    qRgba(sum[1] / window, sum[2] / window, sum[3] / window, sum[0] / window);
            }
        }
    };
    for (int repeat = 0; repeat < 2; ++repeat) {
        pass(true);
        pass(false);
    }
    return out;
}

void vignette(QPainter& p, const QRectF& area, int strength) {
    // The radius reaches the corners, where the full strength applies. For 400 × 300 it is 250, so
    // darkening starts 150 pixels from the centre, just at the middle of the top edge.
    QRadialGradient g(area.center(), std::hypot(area.width(), area.height()) / 2);
    g.setColorAt(0, QColor(0, 0, 0, 0));
    g.setColorAt(0.6, QColor(0, 0, 0, 0));
    g.setColorAt(1, QColor(0, 0, 0, strength));
    p.fillRect(area, g);
}

// Needs a 32-bit premultiplied image such as canvas() returns.
void grain(QImage& image, uint32_t seed, int amount) {
    XorShift rng(seed);
    for (int y = 0; y < image.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int d = rng.between(-amount, amount);
            const QRgb c = row[x];
            // One shift for the three channels changes brightness without adding coloured specks.
            // The upper limit is the alpha, so clear pixels stay clear.
            row[x] = qRgba(std::clamp(qRed(c) + d, 0, qAlpha(c)),
                           std::clamp(qGreen(c) + d, 0, qAlpha(c)),
                           std::clamp(qBlue(c) + d, 0, qAlpha(c)), qAlpha(c));
        }
    }
}
