#pragma once

#include "vcl/Colors.h"

#include <QColor>
#include <QRect>
#include <initializer_list>

class QPainter;

// The colours of the classic three-dimensional look.
namespace ClassicColor {
inline const QColor Face = clSilver; // button faces and window frames
inline const QColor Light{223, 223, 223};
inline const QColor Highlight = clWhite;
inline const QColor Shadow = clGray;
inline const QColor DarkShadow = clBlack;
} // namespace ClassicColor

// One ring of a three-dimensional edge: its top and left sides in one colour, its bottom and
// right sides in the other. An invalid colour leaves those sides as they are.
struct EdgeRing {
    QColor topLeft;
    QColor bottomRight;
};

// Draws one-pixel rings along the inside of `rect`, the first outermost. The bottom-right colour
// takes the two corners where the colours meet, as in the classic look.
void DrawEdge(QPainter& painter, QRect rect, std::initializer_list<EdgeRing> rings);
// The same ring `width` times over: an edge `width` pixels wide.
void DrawEdge(QPainter& painter, QRect rect, const EdgeRing& ring, int width);
