#pragma once

#include <QImage>
#include <QString>

// The encodings of a device-independent bitmap that clips carry, decoded into a picture of the
// frame's size (top row first): 8-bit for palette frames, 32-bit RGB for frames of colours.
// Each returns an empty string when the frame was whole and fitted, else what is wrong with it;
// a damaged frame may have been drawn in part.

// Rows of `image.width()` pixels of `bitCount` bits, each padded to four bytes or not padded at
// all, stored bottom row first unless `topDown`: palette indices (8, into an 8-bit `image`), or
// colours (16: five bits each of red, green and blue; 24: blue, green, red; 32: blue, green,
// red and an unused byte) into an RGB32 `image`.
QString DecodeUncompressedFrame(const uchar* data, qsizetype size, bool topDown, int bitCount,
                                QImage& image);

// BI_RLE8 runs, bottom row first, drawn over what `image` holds: pixels that the frame skips
// (by a delta, an early end of line or the end of the frame) keep their old value. A run that
// would write outside the frame is an error, not clipped.
QString DecodeRle8Frame(const uchar* data, qsizetype size, QImage& image);
