/*
 * Draws the splash art, the logo tile, the icons and the credits texture and returns each as a
 * QImage. The painted pictures are built up from back to front, and their painter is ended before
 * the image is quantized or converted. The logo and the icons share one emblem that scales with
 * its box, and the logo also trades its see-through pixels for a key colour. The texture is
 * computed pixel by pixel instead. Fixed seeds give the same stars and veins on each run.
 */
#include "stored_pictures.h"

#include "drawing.h"
#include "palette_quantizer.h"
#include "xorshift.h"

#include <cmath>
#include <numbers>

namespace {

// The emblem of the icons and the logo: a bevelled blue plate with a golden "K".
void emblem(QPainter& p, const QRectF& box) {
    // Both directions are measured in fractions of the width, so the box has to be square. The
    // logo's box of 46 gives a corner radius of 9.2.
    const qreal s = box.width();
    QPainterPath plate;
    plate.addRoundedRect(box.adjusted(s * 0.03, s * 0.03, -s * 0.03, -s * 0.03), s * 0.2, s * 0.2);
    p.fillPath(plate, vertical(box, {{0, QColor(90, 150, 255)},
                                     {0.5, QColor(20, 50, 170)},
                                     {1, QColor(5, 15, 80)}}));
    // The outline follows the size but stays at least one pixel wide: an icon of 16 gets 1 and not
    // 0.5, an icon of 128 gets 4.
    p.setPen(QPen(QColor(0, 0, 40), std::max(1.0, s / 32)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(plate);
    QPainterPath sheen;
    sheen.addRoundedRect(QRectF(box.left() + s * 0.1, box.top() + s * 0.08, s * 0.8, s * 0.36),
                         s * 0.15, s * 0.15);
    p.fillPath(sheen, vertical(sheen.boundingRect(),
                               {{0, QColor(255, 255, 255, 120)}, {1, QColor(255, 255, 255, 0)}}));
    const QPainterPath k = centredText(font(Family::Sans, int(s * 0.78), true, true),
                                       box.center() + QPointF(0, s * 0.02), "K");
    drawLettering(p, k,
                  {kGoldFace,
                   QColor(40, 16, 0),
                   std::max(0.5, s / 40),
                   {s / 24, s / 24},
                   QColor(0, 0, 0, 160),
                   s >= 48 ? 1 : 0});
}

// Opaque where the drawing covers at least half a pixel, the key colour elsewhere.
QImage onKey(const QImage& drawn) {
    // This format is not premultiplied, so a half-covered pixel holds its full colour and raising
    // its alpha to 255 does not darken it. It also has the 32 bits per pixel that the cast to QRgb
    // below relies on.
    QImage out = drawn.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        // Alpha 127 turns into the key and 128 into an opaque pixel, so no partial transparency is
        // left for the palette.
        for (int x = 0; x < out.width(); ++x)
            row[x] = qAlpha(row[x]) >= 128 ? (row[x] | 0xff000000u) : kLogoKey;
    }
    return out;
}

} // namespace

// Laid out from left to right, each part placed by the measured right edge of the one before. A
// wider font therefore pushes the rest along and narrows the block at the right.
QImage splashPicture() {
    QImage image = canvas(393, 71);
    QPainter p(&image);
    smooth(p);
    const QRectF all = image.rect();
    p.fillRect(
        all, horizontal(
                 all, {{0, QColor(4, 6, 30)}, {0.6, QColor(26, 30, 96)}, {1, QColor(70, 20, 90)}}));
    XorShift rng(0x5b1au);
    stars(p, all, rng, 70);
    glow(p, {300, 36}, 70, QColor(170, 120, 255, 90));

    const QPainterPath name = textPath(font(Family::Sans, 54, true, true), {10, 56}, "KWARX");
    drawLettering(p, name, {kChromeFace, QColor(0, 0, 30), 2.0, {3, 3}, QColor(0, 0, 0, 210), 2});
    const qreal afterName = name.boundingRect().right() + 8;
    const QPainterPath number = textPath(font(Family::Sans, 36, true, true), {afterName, 56}, "#1");
    drawLettering(
        p, number,
        {{{0, QColor(255, 240, 160)}, {0.5, QColor(255, 90, 30)}, {1, QColor(150, 0, 20)}},
         QColor(40, 0, 0),
         1.5,
         {3, 3},
         QColor(0, 0, 0, 200),
         2});

    // The publisher's block at the right, fitted into what the name leaves free.
    const qreal divider = number.boundingRect().right() + 12;
    // With the divider at 250, left is 260 and room is 393 - 260 - 8 = 125 pixels.
    const qreal left = divider + 10, room = 393 - left - 8;
    p.setPen(QPen(QColor(255, 200, 80, 180), 1));
    p.drawLine(QPointF(divider, 14), QPointF(divider, 58));
    QFont group = font(Family::Sans, 17, true, false);
    group.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    // The spacing is set before fitting, so the font that is fitted already carries it.
    group = fitted(group, "NORDVEK", room);
    drawLettering(p, textPath(group, {left, 36}, "NORDVEK"),
                  {kGoldFace, QColor(30, 10, 0), 0.8, {2, 2}, QColor(0, 0, 0, 200), 1});
    const QString kind = "magazyn komputerowy";
    p.fillPath(
        textPath(fitted(font(Family::Sans, 10, false, true), kind, room), {left + 1, 52}, kind),
        QColor(170, 190, 255));
    p.setPen(QColor(110, 120, 200));
    p.setBrush(Qt::NoBrush);
    // drawRect with a one-pixel pen covers one pixel more than the rectangle's size, so the
    // rectangle is shrunk by one to keep the right and bottom lines inside the image.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    p.end();
    return quantized(image, 256);
}

// The order at the end matters: onKey settles each pixel as opaque or key first, and the palette
// is made from that result. Whatever is to show through must be left transparent while painting.
QImage logoTile() {
    QImage drawn = canvas(90, 81);
    QPainter p(&drawn);
    smooth(p);
    // A ring of chrome around the emblem, and a banner with the group's name below.
    const QPointF centre(45, 33);
    // The first and last stops are the same colour, so the sweep closes without a visible step.
    QConicalGradient ring(centre, 45);
    ring.setStops({{0, QColor(250, 250, 255)},
                   {0.25, QColor(120, 130, 160)},
                   {0.5, QColor(240, 240, 250)},
                   {0.75, QColor(90, 100, 130)},
                   {1, QColor(250, 250, 255)}});
    p.setPen(QPen(QColor(10, 10, 30), 1.2));
    p.setBrush(ring);
    p.drawEllipse(centre, 31, 31);
    // The plate's rounded corners reach about 27 pixels from the centre, which keeps them inside
    // the ring's radius of 31.
    emblem(p, QRectF(centre.x() - 23, centre.y() - 23, 46, 46));

    const QRectF ribbon(6, 62, 78, 16);
    QPainterPath band;
    band.moveTo(ribbon.left(), ribbon.top());
    band.lineTo(ribbon.right(), ribbon.top());
    // The ends are notched: halfway down, at y 70, the sides come in by 5 pixels to x 79 and x 11.
    band.lineTo(ribbon.right() - 5, ribbon.center().y());
    band.lineTo(ribbon.right(), ribbon.bottom());
    band.lineTo(ribbon.left(), ribbon.bottom());
    band.lineTo(ribbon.left() + 5, ribbon.center().y());
    band.closeSubpath();
    p.fillPath(band, vertical(ribbon, {{0, QColor(230, 40, 40)}, {1, QColor(120, 0, 10)}}));
    p.setPen(QPen(QColor(40, 0, 0), 1));
    p.drawPath(band);
    QFont group = font(Family::Sans, 10, true, false);
    group.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    p.fillPath(centredText(group, ribbon.center(), "NORDVEK"), QColor(255, 240, 200));
    p.end();
    return quantized(onKey(drawn), 256, {kLogoKey});
}

QImage appIcon(int size) {
    QImage image = canvas(size, size);
    QPainter p(&image);
    smooth(p);
    emblem(p, QRectF(0, 0, size, size));
    p.end();
    // Only this size is reduced to a palette; the others keep their soft edges in the alpha
    // channel.
    if (size == 32)
        return quantized(image, 16);
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage creditsTexture() {
    // Marble veins from a sine band bent by noise on a lattice that wraps at the tile's
    // edges, so that the tiles meet without a seam.
    constexpr int kW = 136, kH = 114;
    // Cells across the whole tile, which makes each one 17 by 19 pixels.
    constexpr int kCellsX = 8, kCellsY = 6;
    XorShift rng(0x7e47u);
    double lattice[kCellsY][kCellsX];
    for (auto& row : lattice)
        for (double& v : row)
            v = rng.unit();
    auto noise = [&](double u, double v, int octave) {
        const int cx = kCellsX << octave, cy = kCellsY << octave;
        const double x = u * cx, y = v * cy;
        const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
        const double fx = x - x0, fy = y - y0;
        // In the last column x0 is 7 and x0 + 1 wraps to 0, which joins the right edge to the
        // left. The outer modulo folds the 16 by 12 cells of octave 1 onto the 8 by 6 stored
        // values.
        auto at = [&](int i, int j) {
            return lattice[((j % cy + cy) % cy) % kCellsY][((i % cx + cx) % cx) % kCellsX];
        };
        // The easing is flat at both ends of a cell, so no crease shows along the lattice lines;
        // 0.25 becomes about 0.156.
        const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
        const double top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
        const double bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
        return top + (bottom - top) * sy;
    };
    QImage image(kW, kH, QImage::Format_RGB32);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // Divided by the full size and not by size - 1: the last column is at 135/136, and the
            // neighbouring tile's first column falls exactly on 1, which equals 0.
            const double u = double(x) / kW, v = double(y) / kH;
            const double turbulence = noise(u, v, 0) + 0.5 * noise(u, v, 1);
            // The factors of u and v must stay whole numbers. The phase then gains two full turns
            // across the tile and one down it, and the sine meets itself at the edges.
            const double band = std::sin(2 * std::numbers::pi * (2 * u + v) + 5.0 * turbulence);
            // Dark wherever the sine is near zero, roughly 8 percent of each turn; a larger limit
            // makes the veins thicker.
            image.setPixel(x, y, std::abs(band) < 0.13 ? kTextureDark : kTextureLight);
        }
    return image;
}
