/*
 * Paints the menu column's background and three wide strips, each at a fixed size. A background
 * comes first, either a smooth gradient or a dithered one, and scan lines, frames, lettering and
 * ornaments go over it. The dithered fill writes into the image itself and so runs before a
 * painter is opened on it. Stars come from generators with fixed seeds and keep their places from
 * run to run. The pictures are returned as painted, without a reduction to a palette.
 */
#include "title_art.h"

#include "drawing.h"
#include "xorshift.h"

#include <algorithm>

namespace {

// A night sky from deep blue to violet and back.
const QGradientStops kNight = {
    {0.0, QColor(6, 8, 40)}, {0.55, QColor(40, 14, 82)}, {1.0, QColor(8, 20, 64)}};

// Draws a one-pixel line on every n-th row from the top; the bottom edge is excluded, so a height
// of 80 with a step of 3 gives rows 0 to 78. The half pixel puts the line on the middle of a row,
// as an antialiased line on the boundary would smear over two rows. The step must be positive or
// the loop does not end. The caller's pen is restored.
void scanlines(QPainter& p, const QRectF& area, int every, QColor colour) {
    p.save();
    p.setPen(colour);
    for (qreal y = area.top(); y < area.bottom(); y += every)
        p.drawLine(QPointF(area.left(), y + 0.5), QPointF(area.right(), y + 0.5));
    p.restore();
}

// Looks for the first stop at or beyond t and mixes it with the one before. The stops must be in
// ascending order and there must be at least one. A t outside their span takes the nearest end
// colour. With stops at 0, 0.5 and 1, a t of 0.75 gives k = 0.5 between the second and the third.
QColor colourAt(const QGradientStops& stops, double t) {
    if (t <= stops.front().first)
        return stops.front().second;
    for (size_t i = 1; i < size_t(stops.size()); ++i) {
        const auto& [to, b] = stops[qsizetype(i)];
        if (t > to)
            continue;
        const auto& [from, a] = stops[qsizetype(i - 1)];
        const double k = to > from ? (t - from) / (to - from) : 1.0;
        return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * k),
                                float(a.greenF() + (b.greenF() - a.greenF()) * k),
                                float(a.blueF() + (b.blueF() - a.blueF()) * k));
    }
    return stops.back().second;
}

// A top-to-bottom gradient in the six levels per primary of the 216-colour palette that
// browsers and paint programs of the time kept to, mixed by a 4 x 4 ordered dither.
void ditheredFill(QImage& image, const QRect& area, const QGradientStops& stops) {
    // Each of the values 0 to 15 occurs once, so in a flat area every 4 x 4 block rounds up as
    // many of its pixels as the fraction asks for, to the nearest sixteenth.
    static constexpr int kBayer[4][4] = {
        {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    constexpr int kLevels = 6;
    const auto quantise = [](double value, double threshold) {
        // A value of 0.5 scales to 2.5. Its fraction beats 8 of the 16 thresholds, so half of the
        // pixels get level 3, which is 153, and the other half level 2, which is 102.
        const double scaled = value * (kLevels - 1);
        const int level = int(scaled) + (scaled - int(scaled) > threshold ? 1 : 0);
        // The cap keeps the level at 5 or below, so the result is a multiple of 51 from 0 to 255.
        return std::min(kLevels - 1, level) * 255 / (kLevels - 1);
    };
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // Dividing by height - 1 lets the last row reach the final stop exactly. An area of one
        // row would divide by zero without the max and takes the first stop instead.
        const QColor c = colourAt(stops, double(y - area.top()) / std::max(1, area.height() - 1));
        for (int x = area.left(); x <= area.right(); ++x) {
            // The thresholds run from 1/32 to 31/32, so a colour that sits exactly on a level is
            // never rounded up and stays free of dither. The pattern is tied to image coordinates
            // and not to the area, which lets adjoining fills continue it; those coordinates must
            // not be negative.
            const double threshold = (kBayer[y % 4][x % 4] + 0.5) / 16.0;
            image.setPixel(x, y,
                           qRgb(quantise(c.redF(), threshold), quantise(c.greenF(), threshold),
                                quantise(c.blueF(), threshold)));
        }
    }
}

// The raised frame of the issue's panels: a dark line around a two-pixel bevel.
void panelFrame(QPainter& p, const QRect& r, QColor light, QColor dark) {
    // The saved state confines the switched-off antialiasing to this dark line. What the caller
    // draws afterwards is smoothed as before.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(0, 0, 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.restore();
    bevel(p, r.adjusted(1, 1, -2, -2), 2, light, dark);
}

// A badge: a bevelled disc with "#1" on it.
void issueBadge(QPainter& p, QPointF centre, qreal radius) {
    // The gradient's centre is moved up and to the left by a third of the radius, about 10 pixels
    // for a radius of 31, so the light seems to fall from there. The disc below is shaded from the
    // same side.
    QRadialGradient rim(centre - QPointF(radius / 3, radius / 3), radius * 1.4);
    rim.setStops(kGoldFace);
    p.setPen(QPen(QColor(60, 30, 0), 1.5));
    p.setBrush(rim);
    p.drawEllipse(centre, radius, radius);
    QRadialGradient disc(centre - QPointF(radius / 3, radius / 2), radius);
    disc.setColorAt(0, QColor(255, 120, 90));
    disc.setColorAt(0.6, QColor(200, 20, 20));
    disc.setColorAt(1, QColor(110, 0, 10));
    p.setBrush(disc);
    // The disc covers 82 percent of the radius and leaves the rest of the first circle visible as
    // a rim: 5.6 pixels of a radius of 31. Both circles are outlined with the pen set above.
    p.drawEllipse(centre, radius * 0.82, radius * 0.82);
    const QPainterPath number =
        centredText(font(Family::Sans, int(radius * 1.05), true, true), centre, "#1");
    drawLettering(p, number,
                  {{{0, Qt::white}, {1, QColor(255, 230, 170)}},
                   QColor(60, 0, 0),
                   1.2,
                   {2, 2},
                   QColor(0, 0, 0, 160),
                   1});
}

} // namespace

// The name starts at a fixed x and the badge has a fixed centre; the subtitle is measured back
// from the badge. The frame is drawn last so that nothing covers it.
QImage magazineTitle() {
    QImage image = canvas(439, 80);
    QPainter p(&image);
    smooth(p);
    const QRectF all = image.rect();
    p.fillRect(all, horizontal(all, kNight));
    XorShift rng(0x7171u);
    stars(p, all, rng, 90);
    // A horizon of light under the lettering.
    p.fillRect(QRectF(0, 52, 439, 28),
               vertical(QRectF(0, 52, 439, 28), {{0, QColor(255, 120, 200, 0)},
                                                 {0.5, QColor(255, 110, 190, 70)},
                                                 {1, QColor(40, 0, 80, 0)}}));
    scanlines(p, all, 3, QColor(0, 0, 0, 40));
    glow(p, {344, 18}, 40, QColor(160, 200, 255, 120));

    const QPainterPath name = textPath(font(Family::Sans, 66, true, true), {18, 64}, "KWARX");
    drawLettering(p, name, {kChromeFace, QColor(0, 0, 30), 2.0, {4, 4}, QColor(0, 0, 0, 200), 2});
    // A glint on the first stroke.
    glow(p, {42, 14}, 14, QColor(255, 255, 255, 220));
    // The two strokes cross at (42, 14), the centre of the glow, and reach 12 pixels to each side.
    // If the lettering moves, all three have to move with it.
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    p.drawLine(QPointF(42, 2), QPointF(42, 26));
    p.drawLine(QPointF(30, 14), QPointF(54, 14));

    // The subtitle ends clear of the badge and keeps its descenders inside the frame.
    constexpr QPointF kBadge(398, 40);
    constexpr qreal kBadgeRadius = 31;
    QPainterPath tag =
        textPath(font(Family::Sans, 11, true, false), {0, 70}, "magazyn komputerowy");
    // The path was laid out from x 0, and this shift puts its measured right edge at 398 - 31 - 8
    // = 359. A wider font therefore grows to the left and not into the badge.
    tag.translate(kBadge.x() - kBadgeRadius - 8 - tag.boundingRect().right(), 0);
    p.fillPath(tag, QColor(200, 220, 255));
    issueBadge(p, kBadge, kBadgeRadius);
    p.setPen(QColor(120, 140, 220));
    p.setBrush(Qt::NoBrush);
    // A smoothed line on whole coordinates would spread over two pixels; without smoothing the
    // frame fills just columns 0 and 438 and rows 0 and 79.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    return image;
}

QImage issueBanner() {
    QImage image = canvas(400, 85);
    ditheredFill(image, image.rect(),
                 {{0, QColor(30, 110, 170)}, {0.5, QColor(10, 50, 110)}, {1, QColor(20, 90, 150)}});
    QPainter p(&image);
    smooth(p);
    scanlines(p, image.rect(), 3, QColor(0, 0, 0, 40));
    panelFrame(p, image.rect(), QColor(170, 210, 255), QColor(0, 20, 60));

    // A small monitor at the left, the magazine's letter on its screen.
    const QRectF monitor(16, 14, 62, 48);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(vertical(monitor, {{0, QColor(240, 236, 220)}, {1, QColor(180, 176, 160)}}));
    p.drawRoundedRect(monitor, 5, 5);
    // The margin is 9 below and only 5 above, which leaves a deeper lower edge as on a real
    // monitor. The screen becomes 50 by 34 at (22, 19).
    const QRectF screen = monitor.adjusted(6, 5, -6, -9);
    p.setBrush(vertical(screen, {{0, QColor(20, 60, 40)}, {1, QColor(0, 20, 10)}}));
    p.drawRoundedRect(screen, 3, 3);
    p.fillPath(centredText(font(Family::Sans, 26, true, true), screen.center(), "K"),
               QColor(120, 255, 160));
    // One brush serves the neck and the foot, so the shading runs on from one into the other. Both
    // are centred on x 47 like the case above them, and the foot comes second to cover the neck's
    // lower end.
    p.setBrush(
        vertical(QRectF(30, 62, 34, 8), {{0, QColor(200, 196, 180)}, {1, QColor(120, 116, 100)}}));
    p.drawRect(QRectF(36, 62, 22, 5));
    p.drawRoundedRect(QRectF(26, 66, 42, 6), 2, 2);

    // The title starts at x 92, so the 292 pixels given to the fitting end at 384 and leave 16 to
    // the right edge.
    const QString name = QStringLiteral("Magazyn komputerowy");
    const QPainterPath title =
        textPath(fitted(font(Family::Serif, 32, true, true), name, 292), {92, 44}, name);
    drawLettering(p, title, {kGoldFace, QColor(50, 20, 0), 1.2, {3, 3}, QColor(0, 0, 0, 170), 1});
    const QPainterPath issue = textPath(font(Family::Sans, 16, true, false), {94, 68},
                                        QStringLiteral("Numer 1  \u2022  grudzie\u0144 1998"));
    drawLettering(p, issue,
                  {{{0, Qt::white}, {1, QColor(190, 220, 255)}},
                   QColor(0, 20, 60),
                   1.0,
                   {2, 2},
                   QColor(0, 0, 0, 140),
                   1});
    return image;
}

QImage footerArt() {
    QImage image = canvas(356, 44);
    // The middle two stops lie close together, so the change between them takes only about four of
    // the 44 rows and looks like the edge of a reflection on polished metal.
    ditheredFill(image, image.rect(),
                 {{0, QColor(90, 90, 100)},
                  {0.45, QColor(30, 30, 40)},
                  {0.55, QColor(10, 10, 16)},
                  {1, QColor(60, 60, 72)}});
    QPainter p(&image);
    smooth(p);
    scanlines(p, image.rect(), 3, QColor(0, 0, 0, 40));
    panelFrame(p, image.rect(), QColor(190, 190, 205), QColor(8, 8, 12));

    // "NORDVEK presents" in spaced capitals, then an invitation in gold.
    QFont group = font(Family::Sans, 14, true, false);
    group.setLetterSpacing(QFont::AbsoluteSpacing, 2.5);
    drawLettering(p, textPath(group, {20, 24}, "NORDVEK"),
                  {{{0, Qt::white}, {0.5, QColor(190, 200, 215)}, {1, QColor(120, 130, 150)}},
                   QColor(0, 0, 0),
                   0.8,
                   {1, 1},
                   QColor(0, 0, 0, 180),
                   0});
    p.fillPath(textPath(font(Family::Sans, 10, false, true), {46, 35}, "presents"),
               QColor(150, 190, 255));
    // Nothing in this strip is measured. The lettering at the left has to end before the line at x
    // 122 and the invitation begins at 134, so a longer text or a larger font needs new positions
    // here.
    p.setPen(QPen(QColor(255, 200, 60, 160), 1));
    p.drawLine(QPointF(122, 11), QPointF(122, 33));
    const QPainterPath invite = textPath(font(Family::Serif, 21, true, true), {134, 29},
                                         QStringLiteral("Zapraszamy do lektury!"));
    drawLettering(p, invite, {kGoldFace, QColor(40, 16, 0), 0.8, {2, 2}, QColor(0, 0, 0, 200), 1});
    return image;
}

// The column proper takes x 0 to 91 and the rail the remaining 13 pixels. The light plates are
// painted after the stars and scan lines, which keeps the ground behind the labels plain.
QImage menuColumn() {
    QImage image = canvas(105, 463);
    QPainter p(&image);
    smooth(p);
    const QRectF all = image.rect();
    p.fillRect(all, vertical(all, {{0, QColor(8, 12, 52)},
                                   {0.3, QColor(22, 36, 110)},
                                   {0.7, QColor(18, 30, 96)},
                                   {1, QColor(6, 10, 44)}}));
    XorShift rng(0x3c3cu);
    // No stars in the heading's band: a bright one beside a letter reads as a broken glyph.
    stars(p, QRectF(0, 22, 92, 108), rng, 36, 1.2);
    // This second field lies in the gap between the two plates, which runs from y 390 to 426. The
    // first field extends to y 130, and the upper plate covers it from 114 on.
    stars(p, QRectF(0, 392, 92, 34), rng, 12, 1.2);
    scanlines(p, all, 3, QColor(0, 0, 0, 36));

    // The heading above the logo and a halo behind it.
    drawLettering(p, centredText(font(Family::Sans, 13, true, true), {46, 12}, "KWARX #1"),
                  {{{0, Qt::white}, {1, QColor(160, 200, 255)}},
                   QColor(0, 0, 40),
                   0.8,
                   {1, 1},
                   QColor(0, 0, 0, 200),
                   0});
    glow(p, {45, 64}, 52, QColor(110, 170, 255, 150));

    // The light panel that carries the "MENU" heading (y 120..139) and the ten section
    // buttons (x 4..83, y 144..382), and a smaller one at the foot behind the copyright
    // label (0, 430, 89 x 30): the program writes both in navy and black.
    const auto lightPlate = [&](const QRect& plate) {
        p.fillRect(plate, vertical(plate, {{0, QColor(246, 248, 255)},
                                           {0.5, QColor(226, 233, 248)},
                                           {1, QColor(206, 218, 240)}}));
        // The darker colour stands where panelFrame passes its light one. That reverses the
        // relief, so the plates look sunk into the column and not raised.
        bevel(p, plate, 2, QColor(110, 130, 180), QColor(255, 255, 255));
    };
    lightPlate(QRect(1, 114, 89, 276));
    lightPlate(QRect(1, 426, 89, 36));
    // The separators are one-pixel lines on whole coordinates and would blur if smoothed.
    p.setRenderHint(QPainter::Antialiasing, false);
    // Nine separators for ten buttons at a pitch of 24. The first takes rows 166 and 167, just
    // above the second button at 168; the last takes 358 and 359, above the tenth at 360. A grey
    // line with a white one below it reads as an engraved groove.
    for (int k = 1; k < 10; ++k) {
        const int y = 144 + 24 * k - 2;
        p.setPen(QColor(180, 192, 220));
        p.drawLine(8, y, 80, y);
        p.setPen(QColor(255, 255, 255));
        p.drawLine(8, y + 1, 80, y + 1);
    }
    // Switched on again for the round rivets further down.
    p.setRenderHint(QPainter::Antialiasing);

    // The rail along the right edge, between the column and the pages.
    const QRectF rail(92, 0, 13, 463);
    p.fillRect(rail, horizontal(rail, {{0, QColor(40, 50, 90)},
                                       {0.35, QColor(200, 210, 240)},
                                       {0.6, QColor(120, 130, 170)},
                                       {1, QColor(20, 24, 50)}}));
    // Ten rivets, from y 20 to y 452, on the rail's middle line at 92 + 6.5 = 98.5. Each gradient
    // is centred a little above and to the left of its rivet, which places the highlight there.
    for (int y = 20; y < 463; y += 48) {
        QRadialGradient rivet(QPointF(97.5, y - 1.5), 4);
        rivet.setColorAt(0, Qt::white);
        rivet.setColorAt(1, QColor(60, 70, 110));
        p.setPen(Qt::NoPen);
        p.setBrush(rivet);
        p.drawEllipse(QPointF(98.5, y), 2.5, 2.5);
    }

    return image;
}
