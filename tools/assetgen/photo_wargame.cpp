// The screen of the hex-map war game: a battlefield painted like an aerial photograph (strips
// of farmland, woods, a river with its meadows, villages along a dusty road, hills in relief),
// the hex grid laid over it as thin lines that the game lets the player switch off, and the
// units as small rendered models standing on the ground with their shadows.
#include "drawing.h"
#include "game_screen.h"
#include "photo_drawings.h"
#include "value_noise.h"
#include "xorshift.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

const QRectF kMap(0, 24, 520, 456); // the map's part of the screen
constexpr qreal kHex = 24;          // corner radius of the flat-topped hexes

QPointF hexCentre(int col, int row) {
    return {kHex + col * 1.5 * kHex, 40 + kHex * std::sqrt(3.0) * (row + (col % 2 ? 0.5 : 0.0))};
}

uint32_t mix(int a, int b, uint32_t seed) {
    uint32_t h = uint32_t(a) * 0x9e3779b1u ^ uint32_t(b) * 0x85ebca77u ^ seed;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    return h;
}

QPainterPath riverPath() {
    QPainterPath river(QPointF(-10, 340));
    river.cubicTo(QPointF(110, 280), QPointF(190, 410), QPointF(290, 340));
    river.cubicTo(QPointF(370, 285), QPointF(430, 250), QPointF(530, 205));
    return river;
}

// The main road, crossing the river on a bridge, and a lane to the northern village.
QPainterPath roadPath() {
    QPainterPath road(QPointF(-10, 150));
    road.cubicTo(QPointF(80, 140), QPointF(120, 200), QPointF(170, 240));
    road.cubicTo(QPointF(220, 280), QPointF(240, 330), QPointF(262, 356));
    road.cubicTo(QPointF(300, 400), QPointF(420, 420), QPointF(530, 430));
    road.moveTo(QPointF(170, 240));
    road.cubicTo(QPointF(260, 200), QPointF(330, 150), QPointF(530, 120));
    return road;
}

// A mask of a stroked path over the map, blurred by `soften` pixels for a soft edge.
QImage strokeMask(const QPainterPath& path, qreal width, int soften) {
    QImage mask(kMap.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    QPainter q(&mask);
    smooth(q);
    q.translate(-kMap.topLeft());
    q.setPen(QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    q.drawPath(path);
    q.end();
    return soften > 0 ? blurred(mask, soften) : mask;
}

double alphaAt(const QImage& mask, int x, int y) {
    return qAlpha(mask.pixel(std::clamp(x, 0, mask.width() - 1),
                             std::clamp(y, 0, mask.height() - 1))) /
           255.0;
}

QRgb blend(QRgb a, QColor b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return qRgb(int(qRed(a) + (b.red() - qRed(a)) * t),
                int(qGreen(a) + (b.green() - qGreen(a)) * t),
                int(qBlue(a) + (b.blue() - qBlue(a)) * t));
}

QRgb scaled(QRgb c, double f) {
    return qRgb(std::clamp(int(qRed(c) * f), 0, 255), std::clamp(int(qGreen(c) * f), 0, 255),
                std::clamp(int(qBlue(c) * f), 0, 255));
}

// Farmland in blocks of parallel strips, each strip its own crop: ripe wheat, stubble, young
// green, pasture, ploughed earth with its furrows.
QRgb farmland(double x, double y) {
    // The nearest of a jittered lattice of block centres chooses the block.
    const double cell = 64;
    int bestI = 0, bestJ = 0;
    double best = 1e9;
    const int ci = int(std::floor(x / cell)), cj = int(std::floor(y / cell));
    for (int i = ci - 1; i <= ci + 1; ++i)
        for (int j = cj - 1; j <= cj + 1; ++j) {
            const uint32_t h = mix(i, j, 0x51u);
            const double px = (i + (h & 0xff) / 255.0) * cell;
            const double py = (j + ((h >> 8) & 0xff) / 255.0) * cell;
            const double d = (x - px) * (x - px) + (y - py) * (y - py);
            if (d < best)
                best = d, bestI = i, bestJ = j;
        }
    const uint32_t block = mix(bestI, bestJ, 0xb10cu);
    const double angle = (block % 180) * std::numbers::pi / 180;
    const double width = 7 + (block >> 9) % 9;
    const double across = x * std::cos(angle) + y * std::sin(angle);
    const int strip = int(std::floor(across / width));
    static const QColor crops[] = {{184, 168, 108}, {170, 156, 104}, {198, 184, 134},
                                   {124, 136, 78},  {106, 124, 70},  {142, 146, 92},
                                   {128, 106, 80},  {144, 120, 92}};
    const uint32_t crop = mix(strip, int(block & 0xffff), 0xc40fu) % 8;
    QRgb c = crops[crop].rgb();
    if (crop >= 6) // ploughed: furrows along the strip
        c = scaled(c, 0.92 + 0.08 * std::sin(across * 2.6));
    const double edge = across / width - strip;
    if (edge < 0.08) // the boundary between two strips
        c = scaled(c, 0.86);
    return c;
}

QImage paintedTerrain() {
    const int w = int(kMap.width()), h = int(kMap.height());
    const ValueNoise relief(0x9e4u), woods(0x70e5u), canopy(0xca90u), brush(0xb505u);
    const QImage river = strokeMask(riverPath(), 8, 0);
    const QImage meadow = strokeMask(riverPath(), 40, 10);
    const QImage banks = strokeMask(riverPath(), 14, 2);
    const auto height = [&](double x, double y) { return relief.fractal(x / 150, y / 150, 5); };
    const auto forest = [&](double x, double y) {
        return woods.fractal(x / 85, y / 85, 4) - 0.9 * alphaAt(meadow, int(x), int(y)) > 0.58;
    };
    QImage terrain(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            QRgb c;
            if (forest(x, y)) {
                const double leaf = canopy.fractal(x / 2.8, y / 2.8, 3);
                c = scaled(QColor(46, 70, 36).rgb(), 0.7 + 0.65 * leaf);
            } else {
                c = farmland(x, y);
                c = blend(c, QColor(112, 138, 70), alphaAt(meadow, x, y) * 0.9);
                if (forest(x - 3, y - 3)) // the wood's shadow, the sun being in the north-west
                    c = scaled(c, 0.62);
            }
            c = blend(c, QColor(84, 84, 60), alphaAt(banks, x, y));
            const double water = alphaAt(river, x, y);
            if (water > 0)
                c = blend(
                    c,
                    QColor(60 + int(20 * canopy.at(x / 6.0, y / 3.0)), 92, 104 + int(10 * water)),
                    water);
            // Relief lit from the north-west, then the painter's brush.
            const double slope = (height(x - 1, y - 1) - height(x + 1, y + 1)) * 45;
            const double stroke = brush.fractal(x / 7.0, y / 2.2, 2);
            c = scaled(c, std::clamp(1.0 + slope, 0.82, 1.18) * (0.94 + 0.12 * stroke));
            terrain.setPixel(x, y, c);
        }
    return terrain;
}

void dustyRoad(QPainter& p) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 104, 76, 160), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(roadPath());
    p.setPen(QPen(QColor(206, 192, 156), 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(roadPath());
    // The bridge where the road crosses the river.
    p.save();
    p.translate(262, 356);
    p.rotate(52);
    dropShadow(
        p,
        [] {
            QPainterPath deck;
            deck.addRect(QRectF(-14, -4, 28, 8));
            return deck;
        }(),
        {2, 2}, QColor(0, 0, 0, 140), 1);
    p.setPen(QPen(QColor(60, 56, 50), 0.8));
    p.setBrush(QColor(150, 146, 136));
    p.drawRect(QRectF(-14, -4, 28, 8));
    p.restore();
}

// Houses seen from above: a roof of two pitches, the lit and the shaded one, and a shadow.
void village(QPainter& p, QPointF centre, int houses, XorShift& rng) {
    for (int k = 0; k < houses; ++k) {
        const QPointF at = centre + QPointF(rng.range(-20, 20), rng.range(-14, 14));
        const qreal angle = rng.range(-30, 30), length = rng.range(7, 11), depth = rng.range(5, 7);
        p.save();
        p.translate(at);
        p.rotate(angle);
        p.fillRect(QRectF(-length / 2 - 3, -depth / 2 - 3, length + 8, depth + 8),
                   QColor(96, 118, 60, 120)); // the garden
        p.fillRect(QRectF(-length / 2 + 2, -depth / 2 + 2, length, depth), QColor(0, 0, 0, 110));
        const QColor roof = rng.unit() < 0.7 ? QColor(160, 72, 50) : QColor(120, 116, 112);
        p.fillRect(QRectF(-length / 2, -depth / 2, length, depth / 2), roof.lighter(125));
        p.fillRect(QRectF(-length / 2, 0, length, depth / 2), roof.darker(125));
        p.restore();
    }
}

// Shell holes of the day's fighting: dark pits with a pale rim of thrown-up earth.
void craters(QPainter& p, QPointF centre, int count, XorShift& rng) {
    for (int k = 0; k < count; ++k) {
        const QPointF at = centre + QPointF(rng.range(-26, 26), rng.range(-20, 20));
        const qreal r = rng.range(1.5, 3.2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(190, 170, 130, 150));
        p.drawEllipse(at, r + 1.4, r + 1.2);
        p.setBrush(QColor(50, 40, 30, 210));
        p.drawEllipse(at, r, r * 0.85);
    }
}

// A tank as the game's rendered models show it, from above and a little to the side.
void tank(QPainter& p, QPointF c, qreal scale, QColor hull, bool facingLeft) {
    p.save();
    p.translate(c);
    p.scale(facingLeft ? -scale : scale, scale);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawEllipse(QRectF(-13, 2, 30, 11)); // its shadow on the ground
    p.setPen(QPen(QColor(20, 20, 20), 0.8 / scale));
    p.setBrush(QColor(40, 40, 36));
    p.drawRoundedRect(QRectF(-14, 2, 28, 8), 4, 4);
    p.setBrush(vertical(QRectF(0, -4, 1, 8), {{0, hull.lighter(150)}, {1, hull.darker(150)}}));
    p.drawRect(QRectF(-13, -3, 26, 7));
    p.setBrush(ball(QPointF(-1, -6), 7, hull));
    p.drawEllipse(QRectF(-7, -9, 13, 8));
    p.setPen(QPen(hull.darker(160), 2 / scale));
    p.drawLine(QPointF(5, -5), QPointF(17, -6));
    p.restore();
}

void gun(QPainter& p, QPointF c, QColor colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawEllipse(QRectF(c.x() - 10, c.y() + 4, 24, 8));
    p.setPen(QPen(colour.darker(200), 2.4));
    p.drawLine(c + QPointF(-10, 4), c + QPointF(12, -7));
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.setBrush(QColor(60, 50, 40));
    p.drawEllipse(c + QPointF(-4, 5), 4.5, 4.5);
    p.drawEllipse(c + QPointF(4, 5), 4.5, 4.5);
}

void soldiers(QPainter& p, QPointF c, QColor colour) {
    for (int i = -1; i <= 1; ++i) {
        const QPointF at = c + QPointF(i * 7, i == 0 ? -2 : 1);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 90));
        p.drawEllipse(at + QPointF(2.5, 5), 3.5, 1.6);
        p.setBrush(colour);
        p.drawRoundedRect(QRectF(at.x() - 2.5, at.y() - 4, 5, 10), 2, 2);
        p.setBrush(colour.darker(150));
        p.drawEllipse(at + QPointF(0, -6), 2.6, 2.4);
    }
}

struct Unit {
    int col, row;
    bool grey;
    int kind; // 0 tank, 1 gun, 2 infantry
    int strength;
};

const Unit kUnits[] = {{11, 3, true, 0, 10}, {12, 5, true, 0, 8},  {10, 7, true, 1, 10},
                       {12, 2, true, 2, 9},  {9, 4, true, 0, 7},   {5, 4, false, 0, 10},
                       {4, 6, false, 2, 8},  {6, 7, false, 1, 10}, {3, 2, false, 2, 6},
                       {7, 3, false, 0, 5},  {13, 7, true, 2, 10}, {2, 5, false, 0, 9}};

void drawUnit(QPainter& p, const Unit& u) {
    const QPointF c = hexCentre(u.col, u.row);
    const QColor colour = u.grey ? QColor(128, 130, 136) : QColor(110, 124, 60);
    if (u.kind == 0)
        tank(p, c + QPointF(0, -2), 0.9, colour, u.grey);
    else if (u.kind == 1)
        gun(p, c + QPointF(0, -3), colour);
    else
        soldiers(p, c + QPointF(0, -3), colour);
    const QRectF box(c.x() - 8, c.y() + 9, 16, 10);
    p.setPen(QPen(Qt::black, 0.8));
    p.setBrush(u.grey ? QColor(40, 40, 44) : QColor(60, 70, 20));
    p.drawRect(box);
    p.fillPath(centredText(font(Family::Sans, 9, true), box.center(), QString::number(u.strength)),
               u.strength < 8 ? QColor(255, 200, 60) : Qt::white);
}

void battlefield(QPainter& p, const QImage& terrain) {
    XorShift rng(0x9a9au);
    p.save();
    p.setClipRect(kMap);
    p.drawImage(kMap.topLeft(), terrain);
    dustyRoad(p);
    for (QPointF town :
         {QPointF(140, 212), QPointF(186, 248), QPointF(372, 150), QPointF(316, 392)})
        village(p, town, 9, rng);
    craters(p, hexCentre(8, 4), 9, rng);
    craters(p, hexCentre(7, 5), 6, rng);

    // The hex grid: thin dark lines that let the painting through.
    p.setPen(QPen(QColor(24, 24, 12, 80), 0.9));
    p.setBrush(Qt::NoBrush);
    for (int col = -1; col < 15; ++col)
        for (int row = -1; row < 12; ++row)
            p.drawPolygon(hexagon(hexCentre(col, row), kHex));
    // Hexes within reach of the selected tank, lit up, and the tank's own hex.
    for (auto [col, row] : {std::pair{8, 4}, {8, 3}, {9, 3}, {10, 4}, {9, 5}, {8, 5}}) {
        QPainterPath reach;
        reach.addPolygon(hexagon(hexCentre(col, row), kHex - 1));
        p.fillPath(reach, QColor(255, 255, 230, 46));
    }
    p.setPen(QPen(QColor(255, 240, 60), 2.5));
    p.drawPolygon(hexagon(hexCentre(9, 4), kHex - 1.5));
    for (const Unit& u : kUnits)
        drawUnit(p, u);
    p.restore();
}

void commandBar(QPainter& p) {
    panel(p, QRectF(0, 0, 640, 24), QColor(110, 90, 60), QColor(50, 38, 24));
    hud(p, font(Family::Sans, 12, true), {10, 17}, "TURN 5 / 18", QColor(255, 230, 160));
    hud(p, font(Family::Sans, 12, true), {150, 17}, "PRESTIGE 1240", QColor(255, 230, 160));
    hud(p, font(Family::Sans, 12, true), {330, 17}, "WEATHER: FAIR", QColor(200, 230, 255));
}

void unitPanel(QPainter& p, const QImage& terrain) {
    const QRectF side(520, 24, 120, 456);
    panel(p, side, QColor(90, 92, 96), QColor(40, 42, 46));
    const QRectF portrait(530, 34, 100, 76);
    p.fillRect(portrait,
               vertical(portrait, {{0, QColor(150, 170, 190)}, {1, QColor(120, 110, 80)}}));
    bevel(p, portrait.toRect(), 2, QColor(30, 30, 30), QColor(200, 200, 200));
    tank(p, portrait.center() + QPointF(0, 10), 2.6, QColor(128, 130, 136), true);
    const char* stats[][2] = {{"STR", "7"}, {"AMMO", "4"}, {"FUEL", "38"}, {"ATK", "12"},
                              {"DEF", "9"}, {"MOVE", "6"}, {"EXP", "**"},  {"SPOT", "2"}};
    for (int i = 0; i < 8; ++i) {
        hud(p, font(Family::Mono, 12, true), {532, 136.0 + i * 20}, stats[i][0],
            QColor(220, 220, 200));
        hud(p, font(Family::Mono, 12, true), {596, 136.0 + i * 20}, stats[i][1],
            QColor(255, 220, 80));
    }
    // The orders, among them the switch of the hex grid, which is on.
    const char* orders[] = {"MOVE", "FIRE", "SUPPLY", "MOUNT", "GRID", "END"};
    for (int i = 0; i < 6; ++i) {
        const QRectF r(528 + (i % 2) * 54, 310 + (i / 2) * 34, 50, 28);
        button(p, r, orders[i], i == 4 ? QColor(150, 120, 50) : QColor(120, 96, 60));
        if (i == 4)
            bevel(p, r.toRect(), 2, QColor(40, 30, 20), QColor(200, 180, 140)); // pressed
    }
    // A small map of the whole front, the part on screen framed.
    const QRectF mini(530, 418, 100, 54);
    p.drawImage(mini, terrain.scaled(mini.size().toSize(), Qt::IgnoreAspectRatio,
                                     Qt::SmoothTransformation));
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(560, 424, 40, 30));
}

} // namespace

QImage panzerGeneralScreen(QSize size) {
    Screen s(size, {640, 480});
    const QImage terrain = paintedTerrain();
    battlefield(s.p, terrain);
    commandBar(s.p);
    unitPanel(s.p, terrain);
    return s.finish();
}
