// Game screens as the reviews show them, drawn in the look of 1998 games.
#include "drawing.h"
#include "game_screen.h"
#include "photo_drawings.h"
#include "value_noise.h"
#include "xorshift.h"

#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

// A buggy seen from behind: big knobbly tyres, an open tub, the engine at the back and the
// roll cage over the driver. `at` is the middle of the rear axle.
void buggy(QPainter& p, QPointF at, qreal scale, qreal tilt, QColor paint, const QString& number) {
    p.save();
    p.translate(at);
    p.scale(scale, scale);
    p.rotate(tilt);
    for (int side : {-1, 1}) {
        const QRectF tyre(side < 0 ? -122 : 70, -8, 52, 78);
        p.setPen(QPen(QColor(8, 8, 8), 1.5));
        p.setBrush(horizontal(
            tyre, {{0, QColor(20, 20, 20)}, {0.5, QColor(62, 60, 56)}, {1, QColor(20, 20, 20)}}));
        p.drawRoundedRect(tyre, 14, 14);
        p.setPen(QPen(QColor(10, 10, 10), 3));
        for (qreal y = tyre.top() + 8; y < tyre.bottom() - 4; y += 9)
            p.drawLine(QPointF(tyre.left() + 6, y), QPointF(tyre.right() - 6, y + 3));
        p.setPen(QPen(QColor(70, 70, 76), 6, Qt::SolidLine, Qt::RoundCap)); // the swing arm
        p.drawLine(QPointF(side * 72, 30), QPointF(side * 40, 24));
        p.setPen(QPen(QColor(200, 180, 40), 5, Qt::SolidLine, Qt::RoundCap)); // the spring
        p.drawLine(QPointF(side * 66, 2), QPointF(side * 42, 36));
    }
    // The roll cage, behind and above the driver.
    p.setPen(QPen(QColor(40, 40, 44), 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({{-50, 10}, {-36, -70}, {36, -70}, {50, 10}}));
    p.drawLine(QPointF(-36, -70), QPointF(44, -10));
    QRadialGradient helmet(QPointF(-8, -48), 30);
    helmet.setColorAt(0, Qt::white);
    helmet.setColorAt(1, QColor(160, 170, 190));
    p.setPen(QPen(QColor(20, 20, 20), 1.5));
    p.setBrush(helmet);
    p.drawEllipse(QPointF(0, -40), 21, 22);
    p.fillRect(QRectF(-4, -62, 8, 44), paint);
    // The tub and the engine at its back.
    QPainterPath tub;
    tub.moveTo(-58, 58);
    tub.lineTo(-64, 16);
    tub.lineTo(-44, -8);
    tub.lineTo(44, -8);
    tub.lineTo(64, 16);
    tub.lineTo(58, 58);
    tub.closeSubpath();
    p.setBrush(vertical(QRectF(0, -8, 1, 66),
                        {{0, paint.lighter(150)}, {0.5, paint}, {1, paint.darker(200)}}));
    p.drawPath(tub);
    p.setBrush(
        vertical(QRectF(0, 20, 1, 30), {{0, QColor(170, 170, 176)}, {1, QColor(70, 70, 76)}}));
    p.drawRect(QRectF(-36, 22, 72, 28));
    p.setBrush(QColor(30, 30, 30));
    for (qreal x : {-22.0, 22.0})
        p.drawEllipse(QPointF(x, 54), 6, 5); // the exhausts
    for (int side : {-1, 1}) {
        p.setBrush(QColor(255, 40, 30));
        p.drawRect(QRectF(side > 0 ? 42 : -54, 24, 12, 8));
    }
    p.fillPath(centredText(font(Family::Sans, 20, true), {0, 37}, number), Qt::white);
    p.restore();
}

QImage speedwayScreen(QSize size) {
    Screen s(size, {640, 480});
    QPainter& p = s.p;
    constexpr qreal kHorizon = 196;
    // A hot sky over a canyon of red rock.
    p.fillRect(QRectF(0, 0, 640, kHorizon),
               vertical(QRectF(0, 0, 1, kHorizon), {{0, QColor(60, 110, 200)},
                                                    {0.8, QColor(210, 200, 190)},
                                                    {1, QColor(240, 200, 150)}}));
    glow(p, {120, 50}, 80, QColor(255, 250, 210, 200));
    XorShift rng(0x5bedu);
    // Mesas far away, flat-topped, hazy.
    QPolygonF mesas;
    mesas << QPointF(0, kHorizon);
    for (int x = 0; x <= 640; x += 32) {
        const qreal top = kHorizon - 20 - 34 * (std::sin(x * 0.017 + 0.4) > 0.2) - rng.range(0, 6);
        mesas << QPointF(x, top) << QPointF(x + 30, top);
    }
    mesas << QPointF(640, kHorizon);
    p.setPen(Qt::NoPen);
    p.setBrush(
        vertical(QRectF(0, 130, 1, 66), {{0, QColor(196, 120, 100)}, {1, QColor(210, 150, 120)}}));
    p.drawPolygon(mesas);

    // The canyon floor and the track, line by line, narrowing to the horizon and bending right.
    const auto centreAt = [](double t) { return 320 + 150 * (1 - t) * (1 - t) - 40 * t; };
    for (int y = int(kHorizon); y < 480; ++y) {
        const double t = (y - kHorizon) / (480 - kHorizon);
        const double depth = 1.0 / (t + 0.02);
        const bool band = int(depth * 1.2) % 2 == 0;
        p.fillRect(QRectF(0, y, 640, 1), band ? QColor(204, 132, 78) : QColor(190, 120, 70));
        const double centre = centreAt(t);
        const double half = 8 + 300 * t;
        const double kerb = half * 0.12;
        p.fillRect(QRectF(centre - half - kerb, y, kerb, 1),
                   band ? QColor(220, 30, 30) : Qt::white);
        p.fillRect(QRectF(centre + half, y, kerb, 1), band ? QColor(220, 30, 30) : Qt::white);
        p.fillRect(QRectF(centre - half, y, 2 * half, 1),
                   band ? QColor(112, 100, 92) : QColor(120, 108, 98));
    }

    // The canyon's walls, striped by their layers of rock.
    const auto wall = [&](const QPolygonF& shape, QColor rock) {
        QPainterPath path;
        path.addPolygon(shape);
        path.closeSubpath();
        p.fillPath(path, horizontal(shape.boundingRect(),
                                    {{0, rock.darker(140)}, {0.6, rock}, {1, rock.lighter(115)}}));
        p.save();
        p.setClipPath(path);
        for (qreal y = 0; y < 480; y += rng.range(9, 20))
            p.fillRect(QRectF(0, y, 640, rng.range(2, 6)),
                       QColor(90, 30, 16, int(rng.range(40, 90))));
        p.restore();
    };
    wall(QPolygonF({{0, 20}, {60, 34}, {96, 80}, {138, 120}, {176, 170}, {214, 200}, {0, 330}}),
         QColor(178, 70, 40));
    wall(QPolygonF({{640, 40}, {604, 70}, {592, 130}, {600, 190}, {640, 220}}),
         QColor(168, 66, 40));

    // A loop in the distance, where the track climbs into a full circle.
    const QPointF loop(470, kHorizon - 48);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(60, 60, 66), 4));
    p.drawLine(QPointF(loop.x() - 56, kHorizon), QPointF(loop.x() - 44, loop.y() + 6));
    p.drawLine(QPointF(loop.x() + 56, kHorizon), QPointF(loop.x() + 44, loop.y() + 6));
    p.setPen(QPen(QColor(230, 230, 230), 12));
    p.drawEllipse(loop, 40, 46);
    p.setPen(QPen(QColor(110, 100, 92), 8));
    p.drawEllipse(loop, 40, 46);
    p.setPen(QPen(QColor(220, 30, 30), 2, Qt::DashLine));
    p.drawEllipse(loop, 46, 52);

    // A jump ramp across the track, with warning chevrons.
    const double rampT = 0.36;
    const qreal rampY = kHorizon + rampT * (480 - kHorizon);
    const qreal rampC = centreAt(rampT), rampHalf = 8 + 300 * rampT;
    const QPolygonF ramp({{rampC - rampHalf, rampY + 8},
                          {rampC + rampHalf, rampY + 8},
                          {rampC + rampHalf * 0.9, rampY - 16},
                          {rampC - rampHalf * 0.9, rampY - 16}});
    p.setPen(QPen(QColor(40, 30, 20), 1.5));
    p.setBrush(
        vertical(ramp.boundingRect(), {{0, QColor(150, 140, 130)}, {1, QColor(80, 74, 70)}}));
    p.drawPolygon(ramp);
    p.setPen(Qt::NoPen);
    for (int k = -4; k <= 4; ++k) {
        const qreal x = rampC + k * rampHalf * 0.2;
        p.setBrush(k % 2 ? QColor(20, 20, 20) : QColor(250, 210, 30));
        p.drawPolygon(QPolygonF({{x - 10, rampY + 7},
                                 {x + 4, rampY + 7},
                                 {x + 12, rampY - 1},
                                 {x + 4, rampY - 9},
                                 {x - 10, rampY - 9},
                                 {x - 2, rampY - 1}}));
    }
    // A sign before the jump.
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.drawLine(QPointF(240, 196), QPointF(240, 226));
    p.drawLine(QPointF(290, 196), QPointF(290, 226));
    p.fillRect(QRectF(228, 172, 74, 28), QColor(250, 210, 30));
    p.fillPath(centredText(font(Family::Sans, 14, true, true), {265, 186}, "JUMP!"),
               QColor(200, 20, 20));

    // Rivals: one entering the loop, one in the air over the ramp, its shadow on the track;
    // the player's buggy in front.
    buggy(p, {480, 202}, 0.16, 0, QColor(240, 200, 20), "3");
    p.setBrush(QColor(20, 10, 0, 90));
    p.drawEllipse(QPointF(rampC + 16, rampY - 24), 44, 6);
    buggy(p, {rampC + 24, rampY - 84}, 0.42, -9, QColor(30, 80, 220), "12");
    buggy(p, {330, 402}, 1.0, 0, QColor(210, 20, 20), "7");
    // The display: lap and place, time, a small map and the speedometer.
    const QFont big = font(Family::Mono, 20, true);
    hud(p, big, {16, 32}, "LAP 2/3", QColor(255, 230, 60));
    hud(p, big, {16, 58}, "POS 3/8", QColor(255, 255, 255));
    hud(p, big, {380, 32}, "01:24.37", QColor(255, 255, 255));
    const QRectF mapBox(530, 46, 96, 70);
    p.fillRect(mapBox, QColor(0, 0, 0, 110));
    QPainterPath track(QPointF(545, 100));
    track.cubicTo(QPointF(540, 50), QPointF(600, 50), QPointF(606, 70));
    track.cubicTo(QPointF(612, 92), QPointF(580, 90), QPointF(590, 105));
    track.cubicTo(QPointF(596, 112), QPointF(550, 114), QPointF(545, 100));
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(track);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 40, 40));
    p.drawEllipse(QPointF(604, 76), 3.5, 3.5);
    p.setBrush(QColor(60, 120, 255));
    p.drawEllipse(QPointF(596, 62), 3, 3);

    const QPointF gauge(560, 410);
    p.setPen(QPen(QColor(220, 220, 230), 3));
    p.setBrush(QColor(0, 0, 0, 150));
    p.drawEllipse(gauge, 62, 62);
    for (int k = 0; k <= 10; ++k) {
        const double a = std::numbers::pi * (0.75 + 1.5 * k / 10.0);
        const QPointF dir(std::cos(a), std::sin(a));
        p.setPen(QPen(k >= 8 ? QColor(255, 60, 40) : Qt::white, 2.5));
        p.drawLine(gauge + dir * 48, gauge + dir * 58);
    }
    const double needle = std::numbers::pi * (0.75 + 1.5 * 0.62);
    p.setPen(QPen(QColor(255, 80, 30), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(gauge, gauge + QPointF(std::cos(needle), std::sin(needle)) * 50);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 200, 210));
    p.drawEllipse(gauge, 6, 6);
    hud(p, font(Family::Mono, 18, true), {gauge.x() - 20, gauge.y() + 36}, "187",
        QColor(255, 255, 255));
    hud(p, font(Family::Sans, 10, true), {gauge.x() - 14, gauge.y() + 50}, "km/h",
        QColor(200, 220, 255));
    return s.finish();
}

QImage imperiumScreen(QSize size) {
    Screen s(size, {800, 600});
    QPainter& p = s.p;
    XorShift rng(0x1a1au);
    // Nebulae of soft colour, then stars.
    QImage clouds = canvas(800, 520);
    {
        QPainter q(&clouds);
        smooth(q);
        for (int i = 0; i < 60; ++i) {
            const QPointF at(rng.range(0, 460), rng.range(40, 480));
            const QColor c = i % 3 == 0   ? QColor(170, 40, 140, 50)
                             : i % 3 == 1 ? QColor(40, 90, 200, 46)
                                          : QColor(60, 170, 190, 36);
            glow(q, at, rng.range(30, 110), c);
        }
    }
    p.drawImage(QPointF(0, 0), blurred(clouds, 8));
    stars(p, QRectF(0, 0, 800, 520), rng, 420, 1.4);

    // The planet: land and sea on a sphere lit from the left, with a thin atmosphere. Disc
    // and air are worked out pixel by pixel about the same centre, so they cannot drift apart.
    const QPointF centre(585, 290);
    const qreal radius = 170;
    constexpr double kAir = 1.07; // the atmosphere's outer edge, in radii
    const ValueNoise continents(0x91a7u);
    const int extent = int(std::ceil(kAir * radius)) + 1;
    QImage globe = canvas(2 * extent, 2 * extent);
    for (int y = 0; y < globe.height(); ++y)
        for (int x = 0; x < globe.width(); ++x) {
            const double nx = (x + 0.5 - extent) / radius, ny = (y + 0.5 - extent) / radius;
            const double d = std::sqrt(nx * nx + ny * ny);
            if (d >= kAir)
                continue;
            // How much the sun lights this side, for the disc and for the air around it.
            const double sunward = std::clamp(
                0.5 - 0.55 * nx / std::max(d, 1e-6) - 0.3 * ny / std::max(d, 1e-6), 0.0, 1.0);
            const QColor air(110, 170, 255);
            if (d > 1) {
                const double fade = std::pow(1 - (d - 1) / (kAir - 1), 2);
                const double a = 0.75 * fade * (0.2 + 0.8 * sunward);
                globe.setPixel(x, y,
                               qRgba(int(air.red() * a), int(air.green() * a), int(air.blue() * a),
                                     int(255 * a)));
                continue;
            }
            const double nz = std::sqrt(1 - d * d);
            const double lon = std::atan2(nx, nz), lat = std::asin(ny);
            const double h = continents.fractal(lon * 2.2 + 3, lat * 2.6 + 1, 5);
            const double cloud = continents.fractal(lon * 5 + 40, lat * 9, 3);
            QColor c = h > 0.55 ? (h > 0.68 ? QColor(150, 120, 80) : QColor(60, 130, 60))
                                : QColor(20, 60, 140 + int(60 * h));
            if (std::abs(lat) > 1.2)
                c = QColor(235, 240, 250);
            if (cloud > 0.62)
                c = QColor(240, 240, 245);
            const double light =
                std::clamp(0.1 + 1.0 * (-0.7 * nx - 0.35 * ny + 0.6 * nz), 0.06, 1.1);
            // Towards the limb the surface is seen through more air.
            const double haze = 0.55 * std::pow(d, 6) * (0.25 + 0.75 * sunward);
            const auto mix = [&](int surface, int sky) {
                return std::clamp(int(surface * light * (1 - haze) + sky * haze), 0, 255);
            };
            // The outermost pixel is shared with the air, for a smooth edge.
            const double edge = std::clamp((1 - d) * radius, 0.0, 1.0);
            const double fade = 0.75 * (0.2 + 0.8 * sunward);
            const auto blend = [&](int inside, int outside) {
                return int(inside * edge + outside * fade * (1 - edge));
            };
            globe.setPixel(x, y,
                           qRgba(blend(mix(c.red(), air.red()), air.red()),
                                 blend(mix(c.green(), air.green()), air.green()),
                                 blend(mix(c.blue(), air.blue()), air.blue()),
                                 int(255 * (edge + fade * (1 - edge)))));
        }
    p.drawImage(centre - QPointF(extent, extent), globe);
    p.setPen(Qt::NoPen);
    p.setBrush(ball({720, 110}, 24, QColor(170, 160, 150)));
    p.drawEllipse(QPointF(720, 110), 22, 22);

    // The star map: systems, routes and a fleet on its way.
    struct System {
        QPointF at;
        const char* name;
        QColor colour;
    };
    const System systems[] = {{{80, 120}, "Vega", QColor(180, 200, 255)},
                              {{210, 80}, "Altair", QColor(255, 255, 220)},
                              {{160, 260}, "Draconis", QColor(255, 160, 100)},
                              {{320, 190}, "Centauri", QColor(255, 230, 150)},
                              {{280, 400}, "Sirius", QColor(200, 220, 255)},
                              {{90, 430}, "Orion", QColor(255, 120, 120)}};
    p.setPen(QPen(QColor(90, 200, 255, 150), 1.2, Qt::DashLine));
    for (auto [a, b] : {std::pair{0, 1}, {0, 2}, {1, 3}, {2, 3}, {2, 4}, {4, 5}, {2, 5}})
        p.drawLine(systems[a].at, systems[b].at);
    for (const System& system : systems) {
        glow(p, system.at, 16, system.colour);
        p.setBrush(Qt::white);
        p.setPen(Qt::NoPen);
        p.drawEllipse(system.at, 2.5, 2.5);
        hud(p, font(Family::Sans, 12, true), system.at + QPointF(8, -8), system.name,
            QColor(150, 230, 255));
    }
    const QPointF fleet(248, 226);
    p.setPen(QPen(QColor(80, 255, 120), 1.5));
    p.drawLine(systems[2].at, systems[3].at);
    p.setBrush(QColor(80, 255, 120));
    p.drawPolygon(
        QPolygonF({fleet + QPointF(8, -3), fleet + QPointF(-6, -8), fleet + QPointF(-4, 4)}));
    for (int k = 0; k < 4; ++k) { // selection brackets
        const qreal sx = k % 2 ? 1 : -1, sy = k / 2 ? 1 : -1;
        const QPointF corner = fleet + QPointF(14 * sx, 14 * sy);
        p.drawLine(corner, corner - QPointF(6 * sx, 0));
        p.drawLine(corner, corner - QPointF(0, 6 * sy));
    }
    hud(p, font(Family::Sans, 11, true), fleet + QPointF(16, 18), "FLEET 2  (12)",
        QColor(80, 255, 120));

    // The command panel and the status line.
    panel(p, QRectF(0, 0, 800, 26), QColor(70, 80, 110), QColor(20, 24, 40));
    hud(p, font(Family::Sans, 13, true), {12, 18}, "CREDITS  24 750", QColor(255, 220, 90));
    hud(p, font(Family::Sans, 13, true), {300, 18}, "STARDATE 3012.04.18", QColor(180, 220, 255));
    hud(p, font(Family::Sans, 13, true), {620, 18}, "ENERGY  78%", QColor(120, 255, 160));
    panel(p, QRectF(0, 520, 800, 80), QColor(80, 90, 120), QColor(20, 24, 40));
    const char* commands[] = {"PLANETS", "FLEETS", "RESEARCH", "TRADE", "DIPLOMACY", "SPY"};
    for (int i = 0; i < 6; ++i)
        button(p, QRectF(150 + i * 96, 536, 90, 26), commands[i], QColor(60, 80, 140));
    hud(p, font(Family::Sans, 11), {152, 586}, "Colony ship ready at Centauri IV.",
        QColor(200, 220, 255));
    const QRectF radar(12, 528, 120, 64);
    p.fillRect(radar, QColor(0, 20, 10));
    p.setPen(QPen(QColor(40, 200, 80), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(radar);
    for (int i = 0; i < 12; ++i)
        p.drawPoint(QPointF(rng.range(16, 128), rng.range(532, 588)));
    return s.finish();
}

QImage gettysburgScreen(QSize size) {
    Screen s(size, {800, 600});
    QPainter& p = s.p;
    const ValueNoise height(0x1863u), fields(0x7041u);
    // Ground shaded by height: ridges run from south to north.
    QImage ground(800, 500, QImage::Format_RGB32);
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 800; ++x) {
            const double ridge = 0.5 * std::exp(-std::pow((x - 200 - 0.1 * y) / 70.0, 2)) +
                                 0.45 * std::exp(-std::pow((x - 560 + 0.08 * y) / 90.0, 2));
            const double h = ridge + 0.35 * height.fractal(x / 90.0, y / 90.0, 3);
            const double east = ridge + 0.35 * height.fractal((x + 2) / 90.0, y / 90.0, 3);
            const double shade = std::clamp(1.0 - (east - h) * 40, 0.75, 1.2);
            const double patch = fields.at(x / 70.0, y / 55.0);
            QColor c = patch > 0.6    ? QColor(170, 170, 90)
                       : patch > 0.35 ? QColor(120, 150, 70)
                                      : QColor(100, 138, 64);
            const bool contour = std::fmod(h * 12, 1.0) < 0.05;
            if (contour)
                c = c.darker(118);
            ground.setPixel(x, y,
                            qRgb(std::min(255, int(c.red() * shade)),
                                 std::min(255, int(c.green() * shade)),
                                 std::min(255, int(c.blue() * shade))));
        }
    p.drawImage(QPointF(0, 0), ground);
    XorShift rng(0x0701u);
    // Woods along the ridges.
    for (int i = 0; i < 260; ++i) {
        const bool west = i % 2;
        const QPointF at(west ? rng.range(120, 230) : rng.range(600, 700), rng.range(0, 500));
        if (!west && at.y() < 200)
            continue;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 60, 28, 200));
        p.drawEllipse(at + QPointF(2, 2), 7, 6);
        p.setBrush(ball(at, 8, QColor(50, 90, 40)));
        p.drawEllipse(at, 6.5, 6);
    }
    // A creek, the roads meeting in the town, and fences.
    QPainterPath creek(QPointF(300, 0));
    creek.cubicTo(QPointF(340, 140), QPointF(260, 300), QPointF(330, 500));
    p.setPen(QPen(QColor(60, 110, 170), 4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(creek);
    const QPointF town(430, 250);
    for (QPointF end : {QPointF(0, 90), QPointF(0, 380), QPointF(800, 120), QPointF(800, 420),
                        QPointF(430, 0), QPointF(520, 500)}) {
        QPainterPath road(town);
        road.quadTo((town + end) / 2 + QPointF(30, -20), end);
        p.setPen(QPen(QColor(120, 96, 60), 7, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(road);
        p.setPen(QPen(QColor(210, 186, 140), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(road);
    }
    for (int i = 0; i < 40; ++i) {
        const QPointF at = town + QPointF(rng.range(-50, 50), rng.range(-44, 44));
        p.setPen(QPen(QColor(40, 30, 30), 0.8));
        p.setBrush(i % 3 ? QColor(170, 80, 60) : QColor(200, 200, 190));
        p.drawRect(QRectF(at, QSizeF(rng.range(8, 14), rng.range(6, 10))));
    }
    p.setPen(QPen(QColor(110, 80, 50), 1, Qt::DashLine));
    for (int i = 0; i < 10; ++i) {
        const QPointF a(rng.range(240, 600), rng.range(20, 480));
        p.drawLine(a, a + QPointF(rng.range(-60, 60), rng.range(-10, 10)));
    }
    hud(p, font(Family::Serif, 15, true, true), {110, 30}, "Seminary Ridge", QColor(255, 250, 220));
    hud(p, font(Family::Serif, 15, true, true), {540, 470}, "Cemetery Ridge",
        QColor(255, 250, 220));
    hud(p, font(Family::Serif, 16, true), {396, 312}, "Gettysburg", QColor(255, 250, 220));

    // The map is played in hexes, about a hundred metres each: the grid over the ground, and
    // every brigade a counter in its hex.
    constexpr qreal kField = 22;
    const auto fieldHex = [&](int col, int row) {
        return QPointF(kField + col * 1.5 * kField,
                       kField * std::sqrt(3.0) * (row + (col % 2 ? 0.5 : 0.0)));
    };
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 36, 20, 110), 1));
    for (int col = 0; col < 25; ++col)
        for (int row = 0; row < 14; ++row)
            p.drawPolygon(hexagon(fieldHex(col, row), kField));

    struct Counter {
        int col, row;
        bool union_;
        const char* strength;
    };
    const Counter counters[] = {
        {7, 1, false, "6-4"},  {7, 2, false, "5-4"}, {7, 3, false, "7-4"}, {8, 5, false, "6-4"},
        {7, 6, false, "4-4"},  {8, 8, false, "5-4"}, {15, 3, true, "6-5"}, {15, 4, true, "5-5"},
        {15, 6, true, "6-5"},  {16, 7, true, "4-5"}, {16, 9, true, "5-5"}, {17, 10, true, "3-5"},
        {12, 11, true, "2-6"}, // cavalry ahead of the line
    };
    const Counter& selected = counters[7];
    // The selected brigade's hex and the hexes it can reach this turn.
    const QPointF from = fieldHex(selected.col, selected.row);
    for (int col = selected.col - 2; col <= selected.col; ++col)
        for (int row = selected.row - 1; row <= selected.row + 1; ++row) {
            const QPointF c = fieldHex(col, row);
            if (QLineF(c, from).length() > 2.2 * kField * std::sqrt(3.0))
                continue;
            p.setBrush(QColor(255, 230, 60, 80));
            p.setPen(Qt::NoPen);
            p.drawPolygon(hexagon(c, kField - 1));
        }
    for (const Counter& c : counters) {
        const QPointF at = fieldHex(c.col, c.row);
        const QRectF box(at.x() - 15, at.y() - 12, 30, 24);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 120));
        p.drawRect(box.translated(2, 2));
        p.setBrush(c.union_ ? QColor(50, 70, 170) : QColor(150, 150, 158));
        p.setPen(QPen(QColor(10, 10, 10), 1));
        p.drawRect(box);
        // The infantry sign, a cross in a small frame (the cavalry's a single stroke).
        const QRectF sign(box.left() + 6, box.top() + 3, 18, 10);
        const QColor ink = c.union_ ? QColor(240, 240, 255) : QColor(30, 30, 40);
        p.setPen(QPen(ink, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(sign);
        p.drawLine(sign.bottomLeft(), sign.topRight());
        if (std::string_view(c.strength) != "2-6")
            p.drawLine(sign.topLeft(), sign.bottomRight());
        p.fillPath(centredText(font(Family::Sans, 8, true), {at.x(), box.bottom() - 5}, c.strength),
                   ink);
    }
    p.setPen(QPen(QColor(255, 230, 60), 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(hexagon(from, kField - 1));
    // Smoke of the guns between the lines, and the ordered move.
    for (int i = 0; i < 14; ++i)
        glow(p, {rng.range(300, 460), rng.range(60, 360)}, rng.range(10, 22),
             QColor(240, 240, 235, 120));
    QPainterPath arrow(from);
    arrow.quadTo(from + QPointF(-40, -30), fieldHex(selected.col - 2, selected.row));
    p.setPen(QPen(QColor(255, 230, 60, 230), 3, Qt::DashLine));
    p.drawPath(arrow);

    // The orders panel.
    panel(p, QRectF(0, 500, 800, 100), QColor(160, 130, 90), QColor(90, 66, 40));
    hud(p, font(Family::Serif, 16, true), {16, 526}, "July 1, 1863    10:30 AM",
        QColor(255, 245, 220));
    hud(p, font(Family::Serif, 14), {16, 550}, "Turn 4 of 18    Iron Brigade, 1st Div., I Corps",
        QColor(230, 230, 255));
    hud(p, font(Family::Serif, 13), {16, 572}, "Men 1 883    Morale: Steady    Fatigue: Fresh",
        QColor(255, 245, 220));
    const char* orders[] = {"ADVANCE", "HOLD", "CHARGE", "FALL BACK"};
    for (int i = 0; i < 4; ++i)
        button(p, QRectF(440 + (i % 2) * 120, 512 + (i / 2) * 40, 110, 32), orders[i],
               QColor(110, 80, 50));
    return s.finish();
}

QImage empiresScreen(QSize size) {
    Screen s(size, {800, 600});
    QPainter& p = s.p;
    const ValueNoise terrain(0xa0e5u);
    XorShift rng(0xa9e0u);
    constexpr qreal kTileW = 64, kTileH = 32;
    p.save();
    p.setClipRect(QRectF(0, 24, 800, 456));
    // Isometric ground: grass, a shore and the sea in the north-east.
    for (int j = -2; j < 34; ++j)
        for (int i = -2; i < 16; ++i) {
            const QPointF c(i * kTileW + (j % 2 ? kTileW / 2 : 0), 24 + j * kTileH / 2);
            const double sea = (c.x() - 420) / 380.0 - (c.y() - 24) / 260.0 +
                               0.25 * terrain.at(c.x() / 120, c.y() / 120);
            QColor tile = sea > 0.35   ? QColor(40, 90, 150)
                          : sea > 0.22 ? QColor(220, 200, 140)
                                       : QColor(100, 140, 50);
            const int v = rng.between(-10, 10);
            tile = QColor(std::clamp(tile.red() + v, 0, 255), std::clamp(tile.green() + v, 0, 255),
                          tile.blue());
            p.setPen(Qt::NoPen);
            p.setBrush(tile);
            p.drawPolygon(QPolygonF({c + QPointF(0, -kTileH / 2), c + QPointF(kTileW / 2, 0),
                                     c + QPointF(0, kTileH / 2), c + QPointF(-kTileW / 2, 0)}));
            if (sea > 0.4 && rng.between(0, 2) == 0) {
                p.setPen(QPen(QColor(140, 190, 230, 160), 1.2));
                p.drawLine(c + QPointF(-8, 0), c + QPointF(8, 0));
            }
        }
    // Trees, berries, gold and stone.
    auto tree = [&](QPointF at) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawEllipse(at + QPointF(8, 2), 14, 6);
        p.setBrush(QColor(90, 60, 30));
        p.drawRect(QRectF(at.x() - 2, at.y() - 14, 4, 14));
        for (int k = 0; k < 3; ++k) {
            const QPointF leaf = at + QPointF(rng.range(-6, 6), -20 - k * 7);
            p.setBrush(ball(leaf, 11, QColor(40, 100, 30)));
            p.drawEllipse(leaf, 10 - k, 9 - k);
        }
    };
    for (int i = 0; i < 70; ++i) {
        const QPointF at(rng.range(0, 330), rng.range(40, 250));
        if (QLineF(at, QPointF(330, 300)).length() > 150)
            tree(at);
    }
    for (int i = 0; i < 5; ++i) {
        const QPointF at(140 + i * 14, 380 + (i % 2) * 10);
        p.setBrush(ball(at, 9, QColor(50, 120, 40)));
        p.drawEllipse(at, 8, 7);
        p.setBrush(QColor(200, 30, 40));
        for (int k = 0; k < 4; ++k)
            p.drawEllipse(at + QPointF(rng.range(-5, 5), rng.range(-4, 4)), 1.5, 1.5);
    }
    for (int i = 0; i < 6; ++i) {
        const QPointF gold(600 + rng.range(-20, 20), 410 + rng.range(-10, 10));
        p.setBrush(ball(gold, 10, QColor(220, 180, 40)));
        p.drawEllipse(gold, 9, 6);
        const QPointF stone(680 + rng.range(-20, 20), 330 + rng.range(-10, 10));
        p.setBrush(ball(stone, 10, QColor(150, 150, 150)));
        p.drawEllipse(stone, 9, 6);
    }
    // Buildings: the town centre, houses, a granary.
    auto building = [&](QPointF base, qreal w, qreal h, QColor wall, QColor roof) {
        const QPointF top(base.x(), base.y() - h);
        p.setPen(QPen(QColor(40, 30, 20), 1));
        p.setBrush(wall.darker(130));
        p.drawPolygon(
            QPolygonF({base + QPointF(-w, -w / 2), base, top, top + QPointF(-w, -w / 2)}));
        p.setBrush(wall);
        p.drawPolygon(QPolygonF({base, base + QPointF(w, -w / 2), top + QPointF(w, -w / 2), top}));
        p.setBrush(vertical(QRectF(0, top.y() - w * 1.2, 1, w),
                            {{0, roof.lighter(130)}, {1, roof.darker(130)}}));
        p.drawPolygon(QPolygonF({top + QPointF(-w - 4, -w / 2), top + QPointF(0, 4),
                                 top + QPointF(w + 4, -w / 2), top + QPointF(0, -w - 4)}));
        p.setBrush(QColor(40, 26, 16));
        p.drawRect(QRectF(base.x() + w * 0.3, base.y() - w * 0.15 - h * 0.5, w * 0.2, h * 0.5));
    };
    building({400, 330}, 56, 34, QColor(200, 170, 120), QColor(170, 130, 60));
    building({250, 390}, 26, 18, QColor(190, 160, 110), QColor(150, 110, 50));
    building({520, 400}, 26, 18, QColor(190, 160, 110), QColor(150, 110, 50));
    building({560, 300}, 30, 26, QColor(170, 150, 110), QColor(120, 90, 40));
    // Villagers at work, blue; two red scouts at the edge of the map.
    auto person = [&](QPointF at, QColor tunic) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 80));
        p.drawEllipse(at + QPointF(0, 1), 5, 2);
        p.setBrush(tunic);
        p.drawRoundedRect(QRectF(at.x() - 3, at.y() - 12, 6, 9), 2, 2);
        p.setBrush(QColor(220, 180, 140));
        p.drawEllipse(at + QPointF(0, -15), 3, 3);
        p.setBrush(QColor(90, 60, 30));
        p.drawRect(QRectF(at.x() - 2.5, at.y() - 3, 2, 4));
        p.drawRect(QRectF(at.x() + 0.5, at.y() - 3, 2, 4));
    };
    for (QPointF at : {QPointF(170, 400), QPointF(190, 386), QPointF(330, 300), QPointF(300, 318),
                       QPointF(610, 432), QPointF(590, 420), QPointF(450, 380), QPointF(670, 350)})
        person(at, QColor(40, 80, 210));
    person({730, 240}, QColor(200, 30, 30));
    person({712, 258}, QColor(200, 30, 30));
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(450, 381), 9, 4);
    // Unexplored land in black at the edges.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0));
    p.drawPolygon(QPolygonF({{0, 24}, {180, 24}, {0, 120}}));
    p.drawPolygon(QPolygonF({{800, 480}, {800, 380}, {690, 480}}));
    p.restore();

    // The resource bar and the command panel.
    panel(p, QRectF(0, 0, 800, 24), QColor(150, 110, 70), QColor(80, 56, 30));
    const char* resources[][2] = {
        {"Wood", "245"}, {"Food", "180"}, {"Gold", "100"}, {"Stone", "150"}};
    const QColor swatches[] = {QColor(140, 90, 40), QColor(220, 60, 40), QColor(240, 200, 40),
                               QColor(170, 170, 170)};
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(swatches[i]);
        p.drawRect(QRectF(10 + i * 120, 5, 14, 14));
        hud(p, font(Family::Serif, 14, true), {30.0 + i * 120, 18},
            QString("%1 %2").arg(resources[i][0], resources[i][1]), QColor(255, 240, 200));
    }
    hud(p, font(Family::Serif, 15, true), {560, 18}, "Stone Age", QColor(255, 220, 120));
    panel(p, QRectF(0, 480, 800, 120), QColor(150, 130, 100), QColor(70, 56, 40));
    const QRectF portrait(14, 494, 80, 92);
    p.fillRect(portrait, QColor(40, 30, 20));
    p.save();
    p.translate(portrait.center() + QPointF(0, 30));
    p.scale(3.5, 3.5);
    person({0, 0}, QColor(40, 80, 210));
    p.restore();
    hud(p, font(Family::Serif, 15, true), {106, 512}, "Villager", QColor(255, 240, 200));
    p.fillRect(QRectF(106, 522, 100, 8), QColor(40, 0, 0));
    p.fillRect(QRectF(106, 522, 76, 8), QColor(60, 200, 40));
    hud(p, font(Family::Serif, 13), {106, 548}, "25 / 25", QColor(255, 240, 200));
    for (int i = 0; i < 8; ++i)
        button(p, QRectF(260 + (i % 4) * 62, 494 + (i / 4) * 50, 56, 44), QString(),
               QColor(120, 96, 60));
    // The minimap, a diamond.
    const QPointF m(700, 540);
    p.setPen(QPen(QColor(30, 20, 10), 2));
    p.setBrush(QColor(100, 140, 50));
    p.drawPolygon(QPolygonF(
        {m + QPointF(0, -52), m + QPointF(88, 0), m + QPointF(0, 52), m + QPointF(-88, 0)}));
    p.setBrush(QColor(40, 90, 150));
    p.drawPolygon(QPolygonF(
        {m + QPointF(30, -34), m + QPointF(88, 0), m + QPointF(58, 18), m + QPointF(10, -16)}));
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(m.x() - 30, m.y() - 10, 40, 24));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 80, 255));
    p.drawRect(QRectF(m.x() - 12, m.y(), 5, 5));
    return s.finish();
}
