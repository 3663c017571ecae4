// Hardware "photos": each object drawn on a studio backdrop, with light from the upper left.
#include "drawing.h"
#include "photo_drawings.h"
#include "xorshift.h"

#include <QConicalGradient>
#include <QRadialGradient>
#include <QTransform>
#include <cmath>
#include <numbers>

namespace {

// A painter that draws in a fixed design space scaled to the picture.
struct Studio {
    // Declared before the painter on purpose: members are built in this order and destroyed in
    // reverse, so the picture exists before the painter opens it and outlives it at the end.
    QImage image;
    // Callers draw through a reference to this member. A QPainter cannot be copied, so a Studio
    // cannot be either, and the pointer to the picture held here stays valid.
    QPainter p;
    // Sets up the picture, the design scale and the backdrop in one go, so a caller starts with
    // coordinates of the design space and paints over a finished background.
    Studio(QSize size, QSizeF design, QColor top, QColor bottom)
        : image(canvas(size.width(), size.height(), Qt::black)), p(&image) {
        smooth(p);
        // The two axes are scaled apart. A 320x240 picture of a 640x480 design gets 0.5 both ways,
        // while 800x480 gets 1.25 across and 1 down, which stretches the object. The design sizes
        // are floating point, so nothing is lost to integer division.
        p.scale(size.width() / design.width(), size.height() / design.height());
        // Measured in design units, because the scale is already in force; the same rectangle
        // therefore covers the picture at whatever size was asked for.
        const QRectF all(QPointF(0, 0), design);
        p.fillRect(all, vertical(all, {{0, top}, {1, bottom}}));
        // Belongs to the backdrop: it runs before the caller draws, so the object lies on top of
        // it.
        vignette(p, all, 110);
    }
    // Ends the drawing and hands out the picture. Call it last, since the painter is closed
    // afterwards and further drawing through it has no effect. The seed goes to the grain, and the
    // five photos pass five different constants.
    QImage finish(uint32_t seed) {
        // The painter has to let go of the picture before grain() works on it directly and before
        // it is copied out.
        p.end();
        grain(image, seed, 3);
        return image;
    }
};

// Shades a disc as a ball lit from the upper left by moving the focal point off the centre: for a
// radius of 10 it sits 4 left and 4.5 up, about 0.6 of the radius away and so still inside the
// circle. Anything drawn beyond the radius gets the dark colour. Passing a dark tone as light and
// a lighter one as dark turns the ball into a hollow, as the gamepad's recesses do.
QRadialGradient sphere(QPointF centre, qreal radius, QColor light, QColor base, QColor dark) {
    QRadialGradient g(centre, radius, centre - QPointF(radius * 0.4, radius * 0.45));
    g.setColorAt(0, light);
    g.setColorAt(0.45, base);
    g.setColorAt(1, dark);
    return g;
}

// Fills the text as a path, so it scales with the design space and leaves the painter's current
// pen and brush as they were.
void label(QPainter& p, const QFont& f, QPointF origin, const QString& text, QColor colour) {
    p.fillPath(textPath(f, origin, text), colour);
}

// --- the TV tuner card --------------------------------------------------------------------

void chip(QPainter& p, const QRectF& body, bool pinsAllSides, const QString& marking) {
    // The pins go first and the body last, so the body's outline covers the line where they meet
    // it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 190, 180));
    const qreal pitch = 5;
    // The row keeps 4 units from the left corner and stops short of the right one. A body 86 wide
    // from x 330 runs from 334 to 409 and gets 16 pins along its top and as many below; one 44
    // wide gets 8.
    for (qreal x = body.left() + 4; x < body.right() - 3; x += pitch) {
        p.drawRect(QRectF(x, body.top() - 5, 2.2, 5));
        p.drawRect(QRectF(x, body.bottom(), 2.2, 5));
    }
    if (pinsAllSides)
        for (qreal y = body.top() + 4; y < body.bottom() - 3; y += pitch) {
            p.drawRect(QRectF(body.left() - 5, y, 5, 2.2));
            p.drawRect(QRectF(body.right(), y, 5, 2.2));
        }
    p.setBrush(vertical(body, {{0, QColor(60, 60, 64)}, {1, QColor(22, 22, 26)}}));
    p.setPen(QPen(QColor(10, 10, 10), 1));
    p.drawRect(body);
    p.setBrush(QColor(80, 80, 84));
    p.setPen(Qt::NoPen);
    // The dot in the upper left corner that marks where the pins start counting.
    p.drawEllipse(body.topLeft() + QPointF(6, 6), 2.5, 2.5);
    // A third of the body's height, capped at 12 and cut to a whole number: 22 high gives 7, 28
    // gives 9, and 86 would give 28 but is held at 12. The pen is left off and the brush dark
    // grey, so callers set their own before drawing on.
    p.fillPath(centredText(font(Family::Sans, int(std::min(12.0, body.height() / 3)), true),
                           body.center(), marking),
               QColor(200, 200, 200));
}

// A can seen from above: the sleeve, a metal top at three quarters of the radius and a scored
// cross reaching half the radius, so the cross stays on the metal. For radius 13 these are 13,
// 9.75 and 6.5.
void capacitor(QPainter& p, QPointF centre, qreal r, QColor sleeve) {
    p.setPen(QPen(QColor(20, 20, 40), 1));
    p.setBrush(sphere(centre, r, sleeve.lighter(170), sleeve, sleeve.darker(200)));
    p.drawEllipse(centre, r, r);
    p.setBrush(sphere(centre, r * 0.75, QColor(240, 240, 245), QColor(180, 180, 190),
                      QColor(110, 110, 120)));
    p.drawEllipse(centre, r * 0.75, r * 0.75);
    p.setPen(QPen(QColor(90, 90, 100), 1.2));
    p.drawLine(centre - QPointF(r * 0.5, 0), centre + QPointF(r * 0.5, 0));
    p.drawLine(centre - QPointF(0, r * 0.5), centre + QPointF(0, r * 0.5));
}

} // namespace

// Painted from back to front: board, traces, contacts, bracket, tuner can, chips, small parts,
// print, reflection. One generator serves first the traces and then the small parts, so a change
// to the number of draws in the trace loop also moves the parts.
QImage tunerCardPhoto(QSize size) {
    Studio s(size, {640, 480}, QColor(206, 210, 222), QColor(120, 126, 142));
    QPainter& p = s.p;

    QPainterPath board;
    board.addRoundedRect(QRectF(80, 80, 480, 240), 6, 6);
    // The tongue for the slot starts at y 300 while the board reaches down to 320, so the two
    // shapes overlap by 20 units.
    board.addRect(QRectF(200, 300, 272, 48));
    // Under Qt's default odd-even rule the strip covered by both shapes would be a hole. The
    // winding rule has to be set before simplified(), which then melts them into one outline for
    // the shadow, the fill and the reflection.
    board.setFillRule(Qt::WindingFill);
    board = board.simplified();
    // Goes down before the board, which then hides all but the offset part. The offset points
    // right and down, away from the light.
    dropShadow(p, board, {12, 16}, QColor(0, 0, 0, 140), 6);
    p.fillPath(board, vertical(QRectF(80, 80, 480, 270),
                               {{0, QColor(30, 130, 70)}, {1, QColor(10, 80, 40)}}));

    // Copper traces under the solder mask, and their vias.
    XorShift rng(0x7e11u);
    p.setPen(QPen(QColor(70, 170, 100, 150), 1.6));
    // A trace makes four right-angled moves, each chosen to run sideways by up to 60 or up and
    // down by up to 40, and ends in a via.
    for (int i = 0; i < 60; ++i) {
        QPointF at(rng.range(100, 540), rng.range(100, 300));
        QPainterPath trace(at);
        for (int k = 0; k < 4; ++k) {
            at +=
                rng.between(0, 1) ? QPointF(rng.range(-60, 60), 0) : QPointF(0, rng.range(-40, 40));
            // Keeps the traces on the green: a step from x 520 by 50 would reach 570, beyond the
            // board's edge at 560, and is pulled back to 548. The via's radius of 2 then fits as
            // well.
            at.setX(std::clamp(at.x(), 96.0, 548.0));
            at.setY(std::clamp(at.y(), 96.0, 312.0));
            trace.lineTo(at);
        }
        p.drawPath(trace);
        p.setBrush(QColor(200, 170, 90));
        p.drawEllipse(at, 2, 2);
        // The next trace is an open path, and with the via's brush still set Qt would close and
        // fill it with gold.
        p.setBrush(Qt::NoBrush);
    }
    // The edge connector's gold fingers, with the key notch.
    for (qreal x = 212; x < 462; x += 6.2) {
        // Leaves out the fingers at x 305 and 311.2. The one before ends at 303 and the next
        // starts at 317.4, which makes a notch of 14.4 units.
        if (x > 300 && x < 312)
            continue;
        p.fillRect(QRectF(x, 324, 4.2, 22),
                   vertical(QRectF(0, 324, 1, 22),
                            {{0, QColor(255, 230, 140)}, {1, QColor(190, 140, 40)}}));
    }

    // The metal bracket with its sockets.
    const QRectF bracket(52, 56, 28, 330);
    p.setPen(QPen(QColor(90, 90, 96), 1));
    p.setBrush(horizontal(
        bracket,
        {{0, QColor(150, 150, 158)}, {0.4, QColor(240, 240, 246)}, {1, QColor(130, 130, 138)}}));
    p.drawRect(bracket);
    // The lip bent outwards at the top; it runs 4 units into the bracket so that no gap shows
    // between them.
    p.drawRect(QRectF(22, 56, 34, 12));
    p.setBrush(QColor(60, 60, 66));
    p.drawEllipse(QPointF(34, 62), 3.5, 3.5);
    struct Socket {
        qreal y;
        QColor ring;
        const char* name;
    };
    // The heights alone differ, since the sockets share the bracket's middle line at x 66. A name
    // is printed 19 units below its socket's centre, so neighbours need room for that as well as
    // for the ring of radius 11.
    const Socket sockets[] = {{118, QColor(210, 200, 170), "ANT"},
                              {178, QColor(240, 200, 20), "VIDEO"},
                              {236, QColor(40, 40, 44), "S-VID"},
                              {292, QColor(60, 170, 80), "AUDIO"}};
    for (const Socket& socket : sockets) {
        const QPointF c(66, socket.y);
        p.setPen(QPen(QColor(30, 30, 30), 1));
        p.setBrush(sphere(c, 12, socket.ring.lighter(150), socket.ring, socket.ring.darker(220)));
        p.drawEllipse(c, 11, 11);
        p.setBrush(QColor(20, 20, 20));
        p.drawEllipse(c, 4.5, 4.5);
        p.setBrush(QColor(220, 200, 120));
        p.drawEllipse(c, 1.5, 1.5);
        p.fillPath(centredText(font(Family::Sans, 7, true), {66, socket.y + 19}, socket.name),
                   QColor(50, 50, 60));
    }

    // The tuner's tin can.
    const QRectF can(100, 98, 150, 110);
    p.setPen(QPen(QColor(80, 80, 86), 1.2));
    p.setBrush(vertical(can, {{0, QColor(236, 238, 242)}, {1, QColor(150, 152, 160)}}));
    p.drawRect(can);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 72, 80));
    // Three rows of twelve vent holes, from y 180 to 196, placed below the sticker, which ends at
    // 158, and above the can's lower edge at 208.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 12; ++col)
            p.drawEllipse(QPointF(112 + col * 11, 180 + row * 8), 1.6, 1.6);
    const QRectF sticker(112, 108, 126, 50);
    p.setBrush(QColor(250, 250, 245));
    p.drawRect(sticker);
    // A plain TV tuner: the FM radio comes only on the dearer cards.
    label(p, font(Family::Sans, 13, true), {120, 125}, "PHILIPS", QColor(20, 20, 90));
    label(p, font(Family::Sans, 10, true), {186, 125}, "TV TUNER", QColor(20, 20, 90));
    label(p, font(Family::Sans, 10), {120, 141}, "PAL B/G  D/K", QColor(40, 40, 40));
    label(p, font(Family::Mono, 9), {120, 153}, "FI1216 MK2", QColor(40, 40, 40));

    // The chip comes before its two extra lines of print, or its body would cover them.
    chip(p, QRectF(330, 124, 86, 86), true, "Bt848");
    label(p, font(Family::Sans, 9), {345, 148}, "Brooktree", QColor(170, 170, 170));
    label(p, font(Family::Sans, 9), {345, 200}, "9834 KPF", QColor(170, 170, 170));
    chip(p, QRectF(446, 130, 44, 22), false, "24C02");
    chip(p, QRectF(280, 238, 60, 28), false, "AU9850");
    chip(p, QRectF(440, 270, 60, 26), false, "TEA6420");

    // The crystal and the capacitors.
    p.setPen(QPen(QColor(80, 80, 80), 1));
    p.setBrush(vertical(QRectF(430, 196, 40, 16),
                        {{0, QColor(250, 250, 250)}, {1, QColor(140, 140, 150)}}));
    p.drawRoundedRect(QRectF(430, 196, 40, 16), 8, 8);
    label(p, font(Family::Sans, 8), {434, 208}, "28.636", QColor(40, 40, 40));
    capacitor(p, {276, 118}, 11, QColor(30, 60, 160));
    capacitor(p, {300, 118}, 9, QColor(30, 60, 160));
    capacitor(p, {520, 240}, 13, QColor(20, 20, 30));
    // Odd turns draw a black part and even ones a brown part, nine of each. Both are 9 units long
    // with a 2-unit contact at either end, the second starting at 7 so that it ends flush.
    for (int i = 0; i < 18; ++i) {
        const QPointF at(rng.range(260, 540), rng.range(220, 300));
        const bool resistor = i % 2;
        p.setBrush(resistor ? QColor(30, 30, 30) : QColor(170, 120, 70));
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(at, QSizeF(9, 5)));
        p.setBrush(QColor(210, 210, 200));
        p.drawRect(QRectF(at, QSizeF(2, 5)));
        p.drawRect(QRectF(at + QPointF(7, 0), QSizeF(2, 5)));
    }
    // A two-pin header for the audio cable.
    p.setBrush(QColor(20, 20, 20));
    p.drawRect(QRectF(520, 96, 24, 12));
    p.setBrush(QColor(230, 200, 90));
    p.drawRect(QRectF(525, 100, 4, 4));
    p.drawRect(QRectF(535, 100, 4, 4));

    // Silk-screen print.
    label(p, font(Family::Sans, 12, true), {100, 292}, "LifeView FlyVideo II",
          QColor(235, 240, 235));
    label(p, font(Family::Sans, 9), {100, 306}, "PCI TV CARD  REV 2.0  MADE IN TAIWAN",
          QColor(220, 230, 220));
    label(p, font(Family::Sans, 8), {520, 92}, "J3", QColor(235, 240, 235));

    // A broad reflection across the board.
    QLinearGradient sheen(QPointF(120, 60), QPointF(400, 360));
    // The stripe rises slowly to its brightest at 0.45 and falls off by 0.55, which gives it one
    // soft and one crisp side. Past the last stop the gradient goes on with the same full
    // transparency.
    sheen.setColorAt(0, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.45, QColor(255, 255, 255, 46));
    sheen.setColorAt(0.55, QColor(255, 255, 255, 0));
    // Filled through the board's outline after the parts and the print, so the reflection lies
    // over them but not on the backdrop.
    p.fillPath(board, sheen);
    return s.finish(0x1111u);
}

// The cable and the triggers are drawn before the shell, which then covers their lower ends. The
// shell is symmetrical about x 280, the middle of the design space, and so are the two grips and
// the trigger pairs.
QImage gamepadPhoto(QSize size) {
    Studio s(size, {560, 420}, QColor(60, 70, 96), QColor(16, 18, 28));
    QPainter& p = s.p;

    // The cable, leaving the pad at the top.
    QPainterPath cable(QPointF(280, 136));
    cable.cubicTo(QPointF(282, 90), QPointF(340, 80), QPointF(330, 0));
    p.setPen(QPen(QColor(10, 10, 12), 9, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cable);
    // The same curve again, thin and light and moved 2 units left, reads as the lit side of a
    // round cable.
    p.setPen(QPen(QColor(90, 90, 100), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cable.translated(-2, 0));

    // Four triggers under the index and middle fingers: the upper pair behind, the lower in
    // front, each marked like the console pads it copies.
    for (int row = 0; row < 2; ++row) {
        const qreal top = row == 0 ? 102 : 118;
        const QColor face = row == 0 ? QColor(110, 110, 122) : QColor(150, 150, 160);
        p.setPen(QPen(QColor(20, 20, 24), 1));
        p.setBrush(vertical(QRectF(0, top, 1, 30), {{0, face}, {1, face.darker(230)}}));
        for (qreal x : {112.0, 358.0}) {
            p.drawRoundedRect(QRectF(x, top, 90, 30), 10, 10);
            // Row 0 is the one behind and takes number 2, row 1 in front takes number 1. The name
            // sits 9 units below the trigger's top, so on the rear pair it is at y 111, still
            // clear of the front pair that begins at 118.
            const QString name = QString(x < 280 ? "L%1" : "R%1").arg(2 - row);
            p.fillPath(centredText(font(Family::Sans, 9, true), {x + 45, top + 9}, name),
                       QColor(220, 220, 230));
        }
    }

    QPainterPath body;
    body.addRoundedRect(QRectF(100, 134, 360, 140), 64, 64);
    QTransform left;
    // Moving first and turning second makes a point turn about the grip's own centre and then
    // travel to its place; the other way round the grip would swing about the picture's corner.
    left.translate(138, 268);
    left.rotate(28);
    QPainterPath grip;
    grip.addEllipse(QPointF(0, 0), 58, 84);
    // united() yields a single outline, so the stroke drawn later shows no seam where the grips
    // run into the middle part.
    body = body.united(left.map(grip));
    QTransform right;
    right.translate(422, 268);
    right.rotate(-28);
    body = body.united(right.map(grip));
    dropShadow(p, body, {10, 22}, QColor(0, 0, 0, 190), 8);
    p.fillPath(body, vertical(QRectF(0, 134, 1, 230), {{0, QColor(120, 122, 134)},
                                                       {0.35, QColor(72, 74, 84)},
                                                       {1, QColor(28, 28, 34)}}));
    p.setPen(QPen(QColor(14, 14, 18), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    QPainterPath highlight;
    highlight.addRoundedRect(QRectF(140, 140, 280, 40), 20, 20);
    // Cut to the shell, so the bright band cannot spill past its rounded shoulders.
    p.fillPath(highlight.intersected(body),
               vertical(QRectF(0, 140, 1, 40),
                        {{0, QColor(255, 255, 255, 70)}, {1, QColor(255, 255, 255, 0)}}));

    // The direction pad in its recess.
    const QPointF pad(170, 210);
    p.setPen(Qt::NoPen);
    // The tones run from dark to light here, the reverse of a ball, so the dish looks sunk into
    // the shell.
    p.setBrush(sphere(pad + QPointF(4, 4), 46, QColor(30, 30, 36), QColor(44, 44, 52),
                      QColor(90, 90, 100)));
    p.drawEllipse(pad, 44, 44);
    QPainterPath cross;
    cross.addRoundedRect(QRectF(pad.x() - 13, pad.y() - 38, 26, 76), 4, 4);
    cross.addRoundedRect(QRectF(pad.x() - 38, pad.y() - 13, 76, 26), 4, 4);
    // The two bars share a square of 26 units in the middle, which the odd-even rule would leave
    // empty. Simplifying also removes the inner edges, which the stroke below would otherwise
    // show.
    cross.setFillRule(Qt::WindingFill);
    cross = cross.simplified();
    dropShadow(p, cross, {2, 3}, QColor(0, 0, 0, 200), 2);
    p.fillPath(cross, vertical(QRectF(0, pad.y() - 38, 1, 76),
                               {{0, QColor(80, 80, 90)}, {1, QColor(20, 20, 24)}}));
    p.setPen(QPen(QColor(140, 140, 150), 1));
    p.drawPath(cross);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 150, 160));
    // One arrow is defined pointing up and turned about the pad's centre in quarter turns: up,
    // right, down, left. In the second turn the tip at (0, -32) lands at (32, 0), still on the
    // arm, which is 38 long.
    for (int k = 0; k < 4; ++k) {
        QTransform turn;
        turn.translate(pad.x(), pad.y());
        turn.rotate(90 * k);
        QPolygonF arrow({{-6, -24}, {6, -24}, {0, -32}});
        p.drawPolygon(turn.map(arrow));
    }

    // Four fire buttons.
    struct Button {
        QPointF at;
        QColor colour;
        const char* letter;
    };
    // A diamond about (390, 210). Neighbours are about 49.5 units apart, so the dark wells of
    // radius 18 do not touch.
    const Button buttons[] = {{{390, 176}, QColor(40, 170, 60), "A"},
                              {{426, 210}, QColor(210, 30, 30), "B"},
                              {{390, 244}, QColor(40, 80, 210), "C"},
                              {{354, 210}, QColor(230, 190, 20), "D"}};
    for (const Button& b : buttons) {
        p.setBrush(QColor(20, 20, 24));
        p.drawEllipse(b.at + QPointF(1, 2), 18, 18);
        p.setBrush(sphere(b.at, 16, b.colour.lighter(180), b.colour, b.colour.darker(260)));
        p.drawEllipse(b.at, 15, 15);
        p.fillPath(centredText(font(Family::Sans, 13, true), b.at, b.letter),
                   QColor(255, 255, 255, 200));
    }

    // The middle: the pad's name, the programming, mode and turbo buttons, the analogue
    // mode's light and the small analogue stick.
    drawLettering(p, centredText(font(Family::Sans, 13, true, true), {280, 160}, "PROGRAM PAD 3D"),
                  {{{0, Qt::white}, {1, QColor(150, 160, 180)}},
                   QColor(0, 0, 0),
                   0.5,
                   {1, 1},
                   QColor(0, 0, 0, 150),
                   0});
    // Draws the well, the cap and the name 15 units below the given centre. It leaves the pen
    // switched off, and the slide switch, its light and the stick's recess further down rely on
    // that.
    const auto smallButton = [&](QPointF at, QColor colour, const char* name) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 20, 24));
        p.drawRoundedRect(QRectF(at.x() - 15, at.y() - 6, 30, 13), 6, 6);
        p.setBrush(vertical(QRectF(0, at.y() - 5, 1, 10),
                            {{0, colour.lighter(160)}, {1, colour.darker(160)}}));
        p.drawRoundedRect(QRectF(at.x() - 13, at.y() - 5, 26, 9), 4.5, 4.5);
        p.fillPath(centredText(font(Family::Sans, 8, true), at + QPointF(0, 15), name),
                   QColor(200, 200, 210));
    };
    smallButton({234, 186}, QColor(200, 40, 40), "PROGRAM");
    smallButton({322, 186}, QColor(120, 120, 130), "TURBO");
    // The digital/analogue slide switch, set to analogue, and its light.
    p.setBrush(QColor(16, 16, 20));
    p.drawRoundedRect(QRectF(266, 181, 28, 11), 3, 3);
    p.setBrush(
        vertical(QRectF(0, 182, 1, 9), {{0, QColor(190, 190, 200)}, {1, QColor(90, 90, 100)}}));
    // The knob fills the right half of the slot, next to the letter A. Showing the other setting
    // means moving it left and dropping the light with its glow.
    p.drawRoundedRect(QRectF(281, 182, 12, 9), 2, 2);
    p.fillPath(centredText(font(Family::Sans, 7, true), {262, 201}, "D"), QColor(200, 200, 210));
    p.fillPath(centredText(font(Family::Sans, 7, true), {298, 201}, "A"), QColor(200, 200, 210));
    p.setBrush(sphere({280, 206}, 4, QColor(255, 200, 200), QColor(230, 20, 20), QColor(90, 0, 0)));
    p.drawEllipse(QPointF(280, 206), 3, 3);
    glow(p, {280, 206}, 10, QColor(255, 40, 40, 120));

    const QPointF stick(280, 242);
    p.setBrush(sphere(stick + QPointF(3, 3), 24, QColor(20, 20, 24), QColor(34, 34, 40),
                      QColor(80, 80, 90)));
    p.drawEllipse(stick, 22, 22);
    p.setBrush(QColor(10, 10, 12, 160));
    p.drawEllipse(stick + QPointF(2, 4), 15, 15);
    p.setBrush(sphere(stick, 17, QColor(190, 190, 200), QColor(90, 90, 100), QColor(30, 30, 36)));
    p.drawEllipse(stick, 15, 15);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(30, 30, 34), 1));
    p.drawEllipse(stick, 9, 9); // the rubber grip's ridge
    p.setPen(QPen(QColor(130, 130, 140, 160), 1));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. This one
    // starts at 60 degrees and spans 80, a glint over the top that leans to the left.
    p.drawArc(QRectF(stick.x() - 11, stick.y() - 11, 22, 22), 60 * 16, 80 * 16);
    return s.finish(0x2222u);
}

// The shell goes over the cable's end; the front, the seams, the wheel and the ball then go over
// the shell.
QImage trackballPhoto(QSize size) {
    // Seen from above, front to the top: a right-handed mouse shape with the ball in the left
    // flank under the thumb, two big buttons at the front and the wheel between them.
    Studio s(size, {480, 360}, QColor(235, 232, 225), QColor(150, 146, 140));
    QPainter& p = s.p;

    QPainterPath cable(QPointF(262, 40));
    cable.cubicTo(QPointF(262, 20), QPointF(300, 14), QPointF(310, 0));
    p.setPen(QPen(QColor(40, 40, 40), 7, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cable);

    // One closed outline, where the last curve returns to the starting point. The fourth curve
    // makes the thumb side bulge to about x 117 near y 212, level with the left edge of the ball.
    QPainterPath body(QPointF(262, 34));
    body.cubicTo(QPointF(330, 34), QPointF(356, 100), QPointF(352, 180));
    body.cubicTo(QPointF(348, 270), QPointF(322, 334), QPointF(262, 334));
    body.cubicTo(QPointF(206, 334), QPointF(176, 312), QPointF(166, 276));
    body.cubicTo(QPointF(112, 262), QPointF(96, 168), QPointF(150, 132));
    body.cubicTo(QPointF(166, 80), QPointF(200, 34), QPointF(262, 34));
    dropShadow(p, body, {10, 14}, QColor(0, 0, 0, 150), 7);
    p.fillPath(body, sphere({250, 170}, 230, QColor(250, 248, 240), QColor(214, 208, 192),
                            QColor(120, 114, 100)));
    p.setPen(QPen(QColor(90, 86, 76), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);

    // The two buttons: the front of the shell, split from the palm rest and from each other.
    QPainterPath front;
    // The outer sides are drawn roughly and lie beyond the shell; cutting the shape with the shell
    // gives them its exact edge, and the lower curve alone is this path's own.
    front.moveTo(150, 40);
    front.lineTo(360, 40);
    front.lineTo(360, 138);
    front.cubicTo(QPointF(320, 156), QPointF(220, 158), QPointF(150, 132));
    front.closeSubpath();
    front = front.intersected(body);
    p.fillPath(front, vertical(QRectF(0, 34, 1, 124),
                               {{0, QColor(250, 248, 238)}, {1, QColor(206, 200, 184)}}));
    p.setPen(QPen(QColor(70, 66, 58), 1.5));
    QPainterPath seam(QPointF(172, 138));
    seam.cubicTo(QPointF(230, 158), QPointF(310, 156), QPointF(352, 136));
    p.drawPath(seam);
    // Runs through the middle of the wheel's slot, which spans x 253 to 271; the slot is drawn
    // afterwards and hides that stretch.
    p.drawLine(QPointF(262, 35), QPointF(262, 152));
    // The wheel in its slot.
    const QRectF slot(253, 62, 18, 46);
    p.setPen(QPen(QColor(50, 48, 44), 1));
    p.setBrush(QColor(60, 58, 54));
    p.drawRoundedRect(slot, 6, 6);
    const QRectF wheel = slot.adjusted(3, 3, -3, -3);
    p.setBrush(horizontal(
        wheel, {{0, QColor(70, 68, 64)}, {0.5, QColor(170, 166, 158)}, {1, QColor(70, 68, 64)}}));
    p.drawRoundedRect(wheel, 5, 5);
    p.setPen(QPen(QColor(60, 58, 54), 1));
    for (qreal y = wheel.top() + 4; y < wheel.bottom() - 2; y += 4)
        p.drawLine(QPointF(wheel.left() + 1, y), QPointF(wheel.right() - 1, y));

    // The ball in its socket in the left flank, where the thumb lies.
    const QPointF ball(160, 206);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 36, 30));
    p.drawEllipse(ball + QPointF(1, 3), 50, 48);
    QPainterPath sphereShape;
    sphereShape.addEllipse(ball, 43, 43);
    p.fillPath(sphereShape,
               sphere(ball, 46, QColor(255, 150, 140), QColor(190, 30, 30), QColor(60, 0, 0)));
    XorShift rng(0xba11u);
    // The clip has to be lifted again, or the maker's name below, which lies outside the ball,
    // would not appear.
    p.save();
    p.setClipPath(sphereShape);
    for (int i = 0; i < 120; ++i) {
        // The square root spreads the specks evenly over the area: a draw of 0.25 gives half the
        // radius, whose circle holds a quarter of the area. Without it they would crowd in the
        // middle.
        const double angle = rng.range(0, 2 * std::numbers::pi), r = 43 * std::sqrt(rng.unit());
        const QPointF at = ball + QPointF(std::cos(angle) * r, std::sin(angle) * r);
        p.setBrush(QColor(40, 0, 0, 90));
        // Specks shrink towards the rim as the surface turns away, from 1.4 in the middle to about
        // 0.33 at radius 43. The divisor must stay above 43 to keep the size positive.
        p.drawEllipse(at, 1.4 * (1 - r / 56), 1.4 * (1 - r / 56));
    }
    p.restore();
    glow(p, ball + QPointF(-15, -17), 15, QColor(255, 255, 255, 220));

    p.fillPath(centredText(font(Family::Sans, 14, true, true), {270, 290}, "Microsoft"),
               QColor(120, 116, 104));
    return s.finish(0x3333u);
}

QImage dvdDiscPhoto(QSize size) {
    Studio s(size, {320, 200}, QColor(44, 46, 70), QColor(10, 10, 18));
    QPainter& p = s.p;
    const QPointF c(112, 100);
    QPainterPath disc;
    disc.addEllipse(c, 86, 86);
    // The smaller circle becomes the hole, because the path keeps the default odd-even rule. Here
    // that rule is wanted, unlike for the tuner board.
    disc.addEllipse(c, 7.5, 7.5);
    dropShadow(p, disc, {5, 6}, QColor(0, 0, 0, 200), 4);
    p.fillPath(disc,
               sphere(c, 120, QColor(250, 250, 255), QColor(190, 192, 205), QColor(120, 122, 140)));
    // Light split into colours by the tracks.
    QConicalGradient rainbow(c, 30);
    // The last hue repeats the first, so the colours join without an edge.
    const QColor hues[] = {QColor(255, 60, 60, 120),  QColor(255, 220, 60, 120),
                           QColor(60, 255, 120, 120), QColor(60, 160, 255, 120),
                           QColor(200, 80, 255, 120), QColor(255, 60, 60, 120)};
    for (int i = 0; i < 6; ++i)
        rainbow.setColorAt(i / 10.0, hues[i]);
    // The second half turn repeats the first, so opposite sides of the disc match. Both loops set
    // the stop at 0.5, to the same red, and the one at 1 meets the one at 0.
    for (int i = 0; i < 6; ++i)
        rainbow.setColorAt(0.5 + i / 10.0, hues[i]);
    p.save();
    QPainterPath data;
    data.addEllipse(c, 84, 84);
    data.addEllipse(c, 24, 24);
    p.fillPath(data, rainbow);
    // Two narrow beams half a turn apart, the stronger towards the upper left at about 134
    // degrees, the weaker opposite it. The clear stops on both sides of each keep the rest of the
    // ring untouched.
    QConicalGradient shine(c, 120);
    shine.setColorAt(0, QColor(255, 255, 255, 0));
    shine.setColorAt(0.04, QColor(255, 255, 255, 170));
    shine.setColorAt(0.08, QColor(255, 255, 255, 0));
    shine.setColorAt(0.5, QColor(255, 255, 255, 0));
    shine.setColorAt(0.54, QColor(255, 255, 255, 120));
    shine.setColorAt(0.58, QColor(255, 255, 255, 0));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillPath(data, shine);
    p.restore();
    p.setBrush(Qt::NoBrush);
    for (qreal r : {24.0, 40.0, 84.0}) {
        // Comparing floating-point values for equality works here because r is taken unchanged
        // from the list.
        p.setPen(QPen(QColor(255, 255, 255, r == 84 ? 200 : 60), 1));
        p.drawEllipse(c, r, r);
    }
    p.setPen(QPen(QColor(90, 92, 110), 1));
    p.setBrush(QColor(200, 205, 215, 160));
    QPainterPath hub;
    hub.addEllipse(c, 22, 22);
    hub.addEllipse(c, 7.5, 7.5);
    p.drawPath(hub);

    drawLettering(p, textPath(font(Family::Sans, 44, true, true), {206, 96}, "DVD"),
                  {{{0, Qt::white},
                    {0.45, QColor(170, 190, 230)},
                    {0.52, QColor(40, 50, 90)},
                    {1, QColor(200, 220, 255)}},
                   QColor(0, 0, 20),
                   1.0,
                   {2, 2},
                   QColor(0, 0, 0, 200),
                   1});
    label(p, font(Family::Sans, 13, true), {212, 118}, "4,7 GB", QColor(255, 210, 80));
    label(p, font(Family::Sans, 10, false, true), {212, 134}, QStringLiteral("133 min wideo"),
          QColor(190, 200, 230));
    return s.finish(0x4444u);
}

QImage neuroChipPhoto(QSize size) {
    Studio s(size, {1024, 768}, QColor(10, 44, 62), QColor(2, 8, 18));
    QPainter& p = s.p;
    // One generator feeds the lights, the blocks on the die and the neurons in turn, so an extra
    // draw in an earlier loop changes what comes after it.
    XorShift rng(0xb10cu);
    // Out-of-focus lights behind the chip.
    for (int i = 0; i < 26; ++i) {
        const QPointF at(rng.range(0, 1024), rng.range(0, 768));
        const QColor c = i % 3 ? QColor(40, 200, 220, 40) : QColor(220, 80, 200, 36);
        glow(p, at, rng.range(20, 70), c);
    }

    // The ceramic package with its pins.
    const QRectF package(312, 184, 400, 400);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 24; ++i) {
        const qreal t = 332 + i * 15.5;
        const QGradientStops pin = {{0, QColor(255, 230, 150)}, {1, QColor(160, 110, 30)}};
        p.setBrush(vertical(QRectF(0, 150, 1, 34), pin));
        p.drawRect(QRectF(t, 156, 6, 30));
        p.drawRect(QRectF(t, 582, 6, 30));
        // 128 is the difference between the package's left edge, 312, and its top, 184, so the
        // side pins keep the same 20 units from the corner as those along the top.
        const qreal u = t - 128; // the same spacing along the package's height
        p.setBrush(horizontal(QRectF(280, 0, 34, 1), pin));
        // Pins reach 2 units under the package, which is painted later and covers those ends; its
        // shadow falls on the pins too.
        p.drawRect(QRectF(284, u, 30, 6));
        p.drawRect(QRectF(710, u, 30, 6));
    }
    QPainterPath packageShape;
    packageShape.addRoundedRect(package, 10, 10);
    dropShadow(p, packageShape, {14, 20}, QColor(0, 0, 0, 200), 8);
    p.fillPath(packageShape, vertical(package, {{0, QColor(70, 74, 84)}, {1, QColor(30, 32, 38)}}));
    bevel(p, package.toRect(), 2, QColor(130, 134, 150), QColor(16, 16, 20));
    p.setBrush(QColor(200, 160, 60));
    p.drawEllipse(QPointF(340, 212), 7, 7);
    label(p, font(Family::Sans, 15, true), {328, 572}, "NEURO-CPU  PROTOTYP  1998",
          QColor(190, 196, 210));

    // The die: blocks of logic in a seal ring, bonded to the package.
    const QRectF die(422, 294, 180, 180);
    p.setPen(QPen(QColor(220, 180, 80), 1));
    for (int i = 0; i < 10; ++i) {
        const qreal t = 306 + i * 17;
        p.drawLine(QPointF(t + 116, 294), QPointF(t + 116 - (t - 460) * 0.3, 240));
        p.drawLine(QPointF(t + 116, 474), QPointF(t + 116 - (t - 460) * 0.3, 528));
        p.drawLine(QPointF(422, t), QPointF(368, t - (t - 384) * 0.3));
        p.drawLine(QPointF(602, t), QPointF(656, t - (t - 384) * 0.3));
    }
    p.fillRect(die, vertical(die, {{0, QColor(80, 70, 140)}, {1, QColor(30, 40, 90)}}));
    for (int i = 0; i < 26; ++i) {
        const QRectF block(rng.range(430, 560), rng.range(302, 430), rng.range(14, 40),
                           rng.range(10, 36));
        const int tone = rng.between(0, 2);
        // A block may start at 560 and be 40 wide, ending at 600; the cut brings it back to 596
        // and keeps the seal ring, drawn 3 units inside the die's edge, clear.
        p.fillRect(block.intersected(die.adjusted(6, 6, -6, -6)),
                   tone == 0   ? QColor(110, 90, 180, 160)
                   : tone == 1 ? QColor(60, 140, 180, 160)
                               : QColor(160, 120, 60, 140));
    }
    p.setPen(QPen(QColor(200, 200, 230, 120), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(die.adjusted(3, 3, -3, -3));

    // Living neurons grown over the chip: a soft glow under sharp branches.
    QImage cells = canvas(1024, 768);
    {
        // Lives in a block of its own so that it closes before the finished layer is blurred and
        // drawn. The layer keeps the design size, whatever size the photo has.
        QPainter q(&cells);
        smooth(q);
        const QPointF somas[] = {{470, 340}, {560, 420}, {380, 250}, {650, 260}, {400, 520},
                                 {640, 530}, {512, 384}, {250, 400}, {780, 420}};
        for (const QPointF& soma : somas) {
            const bool pink = rng.between(0, 3) == 0;
            const QColor colour = pink ? QColor(255, 120, 230) : QColor(120, 255, 240);
            const int dendrites = rng.between(5, 8);
            for (int d = 0; d < dendrites; ++d) {
                double angle = rng.range(0, 2 * std::numbers::pi);
                QPointF at = soma;
                qreal width = 4.0;
                // The width shrinks by 0.84 a step and is still about 0.41 at the fourteenth, so
                // the step count is what ends a branch. The width test takes over with a thinner
                // start: from 3.5 it stops a step earlier.
                for (int step = 0; step < 14 && width > 0.4; ++step) {
                    angle += rng.range(-0.5, 0.5);
                    const QPointF next =
                        at + QPointF(std::cos(angle), std::sin(angle)) * rng.range(10, 22);
                    q.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
                    q.drawLine(at, next);
                    if (rng.between(0, 4) == 0) { // a side branch
                        const double side =
                            angle + rng.range(0.6, 1.2) * (rng.between(0, 1) ? 1 : -1);
                        q.setPen(QPen(colour, width * 0.5, Qt::SolidLine, Qt::RoundCap));
                        q.drawLine(next, next + QPointF(std::cos(side), std::sin(side)) *
                                                    rng.range(14, 30));
                    }
                    at = next;
                    width *= 0.84;
                }
                q.setPen(Qt::NoPen);
                q.setBrush(Qt::white);
                q.drawEllipse(at, 2, 2); // a synapse
            }
            q.setPen(Qt::NoPen);
            // The cell body comes after its own branches and hides the point where they meet.
            q.setBrush(sphere(soma, 13, Qt::white, colour, colour.darker(250)));
            q.drawEllipse(soma, 10, 10);
        }
    }
    p.resetTransform();
    p.scale(size.width() / 1024.0, size.height() / 768.0);
    // Added light can brighten what is below but not darken it, which suits a glow. Opacity and
    // mode are both put back before the sharp layer, which would otherwise come out pale and
    // washed over the chip.
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    p.setOpacity(0.8);
    p.drawImage(QPointF(0, 0), blurred(cells, 6));
    p.setOpacity(1.0);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.drawImage(QPointF(0, 0), cells);
    return s.finish(0x5555u);
}
