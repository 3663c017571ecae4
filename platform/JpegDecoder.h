#pragma once

#include <QImage>
#include <QString>

// Decodes a JPEG file into an 8-bit palette image of its full size: 256 colours chosen for
// the picture (two passes), Floyd-Steinberg dithering, accurate integer DCT, smooth
// upsampling, colour output. Any error, and already the first warning, raises Error with
// the library's own message; a file that cannot be opened raises "Cannot open file <path>".
QImage DecodeJpegFile(const QString& path);

// The largest picture, in pixels, that the decoder accepts.
inline constexpr qint64 kJpegPixelBudget = 64LL * 1024 * 1024;
