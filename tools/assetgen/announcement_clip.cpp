/*
 * Paints an animated advertising banner and packs it as palette-index pictures. announcementClip()
 * has frame() paint the numbers 0 to 35, derives one palette from the finished pictures together,
 * then maps each picture to that palette. A picture depends on its frame number alone, since the
 * random stars are seeded afresh each time.
 */
#include "announcement_clip.h"

#include "drawing.h"
#include "palette_quantizer.h"
#include "xorshift.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kFrames = 36;
constexpr int kFramesPerSecond = 12;

// Fast at first, then slowing: t = 0.5 gives 1 - 0.125 = 0.875. The clamp lets a caller pass times
// outside the movement, as the second line does in frame 0 with -0.4, which counts as 0.
double easeOut(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return 1 - (1 - t) * (1 - t) * (1 - t);
}

QImage frame(int n) {
    QImage image = canvas(kClipWidth, kClipHeight, Qt::white);
    QPainter p(&image);
    smooth(p);
    const QRectF banner(1, 1, kClipWidth - 2, kClipHeight - 2);
    QPainterPath shape;
    shape.addRoundedRect(banner, 8, 8);
    p.fillPath(shape, vertical(banner, {{0, QColor(30, 40, 140)},
                                        {0.5, QColor(10, 14, 70)},
                                        {1, QColor(40, 20, 110)}}));

    p.save();
    p.setClipPath(shape);
    // Diagonal stripes drifting to the left, two pixels a frame; hard-edged, so that their
    // rows compress into long runs.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(255, 255, 255, 22), 5));
    // The spacing and the wrap are both 16, so frame 8 repeats the stripes of frame 0. Starting at
    // -60 or less covers the upper left corner, as a stripe leans 40 pixels to the right.
    for (int x = -60 - (2 * n) % 16; x < kClipWidth + 60; x += 16)
        p.drawLine(QPointF(x, kClipHeight + 4), QPointF(x + 40, -4));
    p.setRenderHint(QPainter::Antialiasing);
    // Stars that twinkle in turn.
    XorShift rng(0xa1a1u);
    for (int i = 0; i < 14; ++i) {
        const QPointF at(rng.range(4, kClipWidth - 4), rng.range(3, kClipHeight - 3));
        const int phase = rng.between(0, 11);
        const double light = 0.5 + 0.5 * std::cos((n + phase) * 0.9);
        glow(p, at, 1.5 + 2.5 * light, QColor(255, 255, 220, int(80 + 170 * light)));
    }

    // "Tu może być" slides in from the left, "Twoja reklama!" from the right.
    const double top = easeOut(n / 10.0);
    const double bottom = easeOut((n - 4) / 10.0);
    const Lettering style{{{0, Qt::white}, {1, QColor(170, 210, 255)}},
                          QColor(0, 0, 30),
                          1.0,
                          {2, 2},
                          QColor(0, 0, 0, 160),
                          0};
    const QPainterPath first =
        textPath(font(Family::Sans, 14, true, true), {10 - 160 * (1 - top), 17},
                 QStringLiteral("Tu mo\u017ce by\u0107"));
    drawLettering(p, first, style);

    // Between frames 14 and 29 "reklama!" blinks between gold and red.
    const bool red = n >= 14 && n < 30 && (n / 3) % 2 == 1;
    const QGradientStops gold = {
        {0, QColor(255, 250, 190)}, {0.5, QColor(255, 200, 40)}, {1, QColor(220, 120, 0)}};
    const QGradientStops alarm = {
        {0, QColor(255, 200, 190)}, {0.5, QColor(255, 50, 40)}, {1, QColor(170, 0, 0)}};
    // The second line ends eight pixels from the banner's right edge.
    const QFont big = font(Family::Sans, 16, true, true);
    // The whole phrase is measured, because its two words are drawn separately with different
    // faces.
    const qreal width = textPath(big, {0, 0}, "Twoja reklama!").boundingRect().width();
    const qreal shift = 170 * (1 - bottom);
    const QPainterPath your = textPath(big, {kClipWidth - 10 - width + shift, 36}, "Twoja");
    drawLettering(p, your, style);
    const QPainterPath ad = textPath(big, {your.boundingRect().right() + 5, 36}, "reklama!");
    drawLettering(p, ad,
                  {red ? alarm : gold, QColor(40, 10, 0), 1.0, {2, 2}, QColor(0, 0, 0, 160), 0});

    // A shine that sweeps across once, frames 16 to 27.
    if (n >= 16 && n <= 27) {
        // The band lies at -30 to -6 in frame 16 and at 190 to 214 in frame 27, outside the banner
        // both times. The gradient is clear beyond its ends, so the fill changes nothing but the
        // band.
        const qreal x = -30 + (n - 16) * 20.0;
        QLinearGradient shine(QPointF(x, 0), QPointF(x + 24, 0));
        shine.setColorAt(0, QColor(255, 255, 255, 0));
        shine.setColorAt(0.5, QColor(255, 255, 255, 140));
        shine.setColorAt(1, QColor(255, 255, 255, 0));
        p.fillRect(banner, shine);
    }
    // The clip must go before the border is drawn, or it would cut off the line's outer half.
    p.restore();
    p.setPen(QPen(QColor(255, 210, 60), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    return image;
}

} // namespace

PaletteClip announcementClip() {
    QList<QImage> pictures;
    for (int n = 0; n < kFrames; ++n)
        pictures.append(frame(n));
    QList<QRgb> palette = medianCutPalette(pictures, 256, {qRgb(255, 255, 255)});
    // Padding at the end leaves the indices of the real colours as they were.
    while (palette.size() < 256)
        palette.append(qRgb(0, 0, 0));

    PaletteClip clip;
    clip.width = kClipWidth;
    clip.height = kClipHeight;
    clip.framesPerSecond = kFramesPerSecond;
    clip.palette = palette;
    for (const QImage& picture : pictures) {
        const QImage indexed = toIndexed(picture, palette);
        std::vector<uint8_t> pixels;
        pixels.reserve(size_t(kClipWidth) * kClipHeight);
        // Image rows can carry padding, so they are copied singly at the clip's width.
        for (int y = 0; y < kClipHeight; ++y)
            pixels.insert(pixels.end(), indexed.constScanLine(y),
                          indexed.constScanLine(y) + kClipWidth);
        clip.frames.push_back(std::move(pixels));
    }
    return clip;
}
