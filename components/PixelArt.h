#pragma once

#include <QPainter>

// Draws a picture unscaled in device-independent pixels; when the screen scales the window,
// the picture grows by whole factors without smoothing, keeping its 256-colour look.
void DrawPixelArt(QPainter& painter, const QPoint& at, const QImage& image);
void DrawPixelArt(QPainter& painter, const QPoint& at, const QPixmap& pixmap);
