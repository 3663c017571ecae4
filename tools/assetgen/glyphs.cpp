// The small glyphs of the options window and the hand cursor.
#include "drawing.h"
#include "palette_quantizer.h"
#include "stored_pictures.h"

#include <array>

namespace {

// The box of the switches: a sunken 3-D frame around a light grey face.
void checkBox(QPainter& p) {
    // Covers columns 2 to 15 and the full height of the 14-pixel glyph, with its centre at (9, 7).
    const QRect box(2, 0, 14, 14);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(box.adjusted(2, 2, -2, -2),
               vertical(box, {{0, QColor(210, 210, 210)}, {1, QColor(244, 244, 244)}}));
    // The darker colour goes in as the light one, which makes the frame look sunken. The two
    // one-pixel frames fill the border that the face leaves free.
    bevel(p, box, 1, QColor(128, 128, 128), QColor(255, 255, 255));
    bevel(p, box.adjusted(1, 1, -1, -1), 1, QColor(64, 64, 64), QColor(200, 200, 200));
    // Smoothing is back on for the mark that checkBoxGlyph() draws next.
    p.setRenderHint(QPainter::Antialiasing);
}

} // namespace

// State 1 gives a tick and state 2 a question mark; any other value leaves the box empty.
QImage checkBoxGlyph(int state) {
    QImage image = canvas(19, 14);
    QPainter p(&image);
    checkBox(p);
    if (state == 1) {
        QPainterPath tick;
        tick.moveTo(5.5, 6.5);
        tick.lineTo(8, 9.5);
        tick.lineTo(13, 3.5);
        p.setPen(QPen(QColor(0, 40, 200), 2.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawPath(tick);
    } else if (state == 2) {
        p.fillPath(centredText(font(Family::Sans, 12, true), QPointF(9, 7), "?"),
                   QColor(0, 40, 200));
    }
    // Painting has to be finished before the image is read.
    p.end();
    return quantized(image, 16);
}

QImage acceptGlyph(bool enabled) {
    // Drawn without smoothing: a glyph of whole pixels, fully opaque or fully clear.
    QImage image = canvas(16, 16);
    QPainter p(&image);
    QPainterPath tick;
    tick.moveTo(2.5, 8.5);
    tick.lineTo(6, 12.5);
    tick.lineTo(13.5, 3);
    if (enabled) {
        // The wide black stroke goes first and the red one covers its middle, leaving about (5 -
        // 2.5) / 2 = 1.25 pixels of black on either side.
        p.setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(tick);
        p.setPen(QPen(QColor(230, 20, 20), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(tick);
    } else {
        // The disabled look: an engraved grey tick with a white edge below it.
        p.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The white copy, one pixel right and down, must come before the grey tick, which covers
        // it except along the lower edge.
        p.drawPath(tick.translated(1, 1));
        p.setPen(QPen(QColor(128, 128, 128), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(tick);
    }
    p.end();
    // Leaves the premultiplied format without loss, as the pixels are either opaque or clear.
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Builds the picture from a character map, one character to a pixel. The fingertip's outline is at
// columns 9 to 11 of row 2; shifting the drawing moves the point that the hot spot has to match,
// and the returned image does not carry that point itself.
QImage handCursor() {
    // X outline, o face, s shade, . transparent. The index finger's tip is the hot spot.
    static constexpr std::array<const char*, 32> rows = {
        "................................", //  0
        "................................", //  1
        ".........XXX....................", //  2
        "........XoooX...................", //  3
        "........XoosX...................", //  4
        "........XoosX...................", //  5
        "........XoosX...................", //  6
        "........XoosX...................", //  7
        "........XoosXXXX................", //  8
        "........XoosXoosXXXX............", //  9
        "........XoosXoosXoosX...........", // 10
        "........XoosXoosXoosXXX.........", // 11
        "........XoosXoosXoosXosX........", // 12
        "....XXX.XoooXoosXoosXosX........", // 13
        "...XoooXXooooooooooooosX........", // 14
        "...XooooXoooooooooooossX........", // 15
        "....XoooXooooooooooooosX........", // 16
        "....XooooooooooooooooosX........", // 17
        ".....XoooooooooooooooosX........", // 18
        ".....XooooooooooooooossX........", // 19
        "......XooooooooooooooosX........", // 20
        "......XoooooooooooooosX.........", // 21
        ".......XooooooooooooosX.........", // 22
        ".......XoooooooooooossX.........", // 23
        "........XooooooooooosX..........", // 24
        "........XoooooooooossX..........", // 25
        "........XXXXXXXXXXXXXX..........", // 26
        "........XssssssssssssX..........", // 27
        "........XXXXXXXXXXXXXX..........", // 28
        "................................", // 29
        "................................", // 30
        "................................", // 31
    };
    QImage image(32, 32, QImage::Format_ARGB32);
    // The loops rely on 32 rows of 32 characters, so an edited row must keep its length. They set
    // each pixel, which matters because the new image starts out undefined.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const char c = rows[size_t(y)][x];
            // Characters other than X, o and s become transparent, the dot among them.
            image.setPixel(x, y,
                           c == 'X'   ? qRgb(0, 0, 0)
                           : c == 'o' ? qRgb(255, 255, 255)
                           : c == 's' ? qRgb(192, 192, 192)
                                      : qRgba(0, 0, 0, 0));
        }
    return image;
}
