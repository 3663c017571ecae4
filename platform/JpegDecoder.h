#pragma once

#include <QImage>
#include <QString>

// Decodes a JPEG file into an 8-bit palette image of its full size: 256 colours chosen for
// the picture (two passes), Floyd-Steinberg dithering, accurate integer DCT, smooth
// upsampling, colour output. Any error, and already the first warning, raises Error with
// the library's own message; a file that cannot be opened raises "Cannot open file <path>",
// one over the budget below says what it exceeds.
QImage DecodeJpegFile(const QString& path);

// The largest picture, in pixels, that the decoder accepts, and the most scans a progressive
// file may have. Together they bound the work of any file, also one that promises far more
// than it holds: no decoding holds more than about 200 MB or takes more than about a second
// (bench/pictures measures it).
inline constexpr qint64 kJpegPixelBudget = 16LL * 1024 * 1024;
inline constexpr int kJpegScanLimit = 64;
