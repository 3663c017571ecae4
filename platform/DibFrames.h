#pragma once

#include <QImage>
#include <QString>

// The two encodings of an 8-bit device-independent bitmap that clips carry, decoded into an
// 8-bit picture of the frame's size (top row first). Each returns an empty string when the
// frame was whole and fitted, else what is wrong with it; a damaged frame may have been drawn
// in part.

// Rows of `image.width()` indices, each padded to four bytes or not padded at all, stored
// bottom row first unless `topDown`.
QString DecodeUncompressedFrame(const uchar* data, qsizetype size, bool topDown, QImage& image);

// BI_RLE8 runs, bottom row first, drawn over what `image` holds: pixels that the frame skips
// (by a delta, an early end of line or the end of the frame) keep their old value. A run that
// would write outside the frame is an error, not clipped.
QString DecodeRle8Frame(const uchar* data, qsizetype size, QImage& image);
