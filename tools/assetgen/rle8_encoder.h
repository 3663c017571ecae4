// Run-length encoding of 8-bit bitmaps as Windows' BI_RLE8 does it.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <vector>

// Encodes a whole frame of width × height indices, given top row first. The encoded rows run
// bottom-up like a DIB's: each row ends with an end-of-line escape, the last one with the
// end-of-bitmap escape instead. Every pixel is written, so each frame stands on its own.
QByteArray encodeRle8(const std::vector<uint8_t>& pixels, int width, int height);
