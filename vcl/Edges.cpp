/*
 * Paints edges as nested one-pixel rings made of filled rectangles, so the painter's pen and brush
 * stay as they were.
 */
#include "vcl/Edges.h"

#include <QPainter>

void DrawEdge(QPainter& painter, QRect rect, std::initializer_list<EdgeRing> rings) {
    for (const EdgeRing& ring : rings) {
        if (rect.width() <= 0 || rect.height() <= 0)
            return;
        if (ring.topLeft.isValid()) {
            painter.fillRect(rect.left(), rect.top(), rect.width(), 1, ring.topLeft);
            painter.fillRect(rect.left(), rect.top(), 1, rect.height(), ring.topLeft);
        }
        if (ring.bottomRight.isValid()) {
            painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, ring.bottomRight);
            painter.fillRect(rect.right(), rect.top(), 1, rect.height(), ring.bottomRight);
        }
        // The next ring lies one pixel further in: 10 by 6 becomes 8 by 4, then 6 by 2, then 4 by
        // 0, where the size check ends the drawing.
        rect.adjust(1, 1, -1, -1);
    }
}

void DrawEdge(QPainter& painter, QRect rect, const EdgeRing& ring, int width) {
    for (int i = 0; i < width; ++i) {
        DrawEdge(painter, rect, {ring});
        rect.adjust(1, 1, -1, -1);
    }
}
