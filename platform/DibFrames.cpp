#include "platform/DibFrames.h"

#include <cstring>

namespace {

// Five bits of a colour spread over eight, as the display cards drew them.
int fiveBits(int value) {
    return (value << 3) | (value >> 2);
}

void copyRow(const uchar* from, int width, int bitCount, uchar* to) {
    auto* pixels = reinterpret_cast<QRgb*>(to);
    switch (bitCount) {
    case 8:
        std::memcpy(to, from, size_t(width));
        break;
    case 16:
        for (int x = 0; x < width; ++x, from += 2) {
            const int colour = from[0] | (from[1] << 8);
            pixels[x] = qRgb(fiveBits((colour >> 10) & 31), fiveBits((colour >> 5) & 31),
                             fiveBits(colour & 31));
        }
        break;
    default: // 24 or 32
        for (int x = 0, step = bitCount / 8; x < width; ++x, from += step)
            pixels[x] = qRgb(from[2], from[1], from[0]);
        break;
    }
}

} // namespace

QString DecodeUncompressedFrame(const uchar* data, qsizetype size, bool topDown, int bitCount,
                                QImage& image) {
    const int width = image.width();
    const int height = image.height();
    const qsizetype packedRow = qsizetype(width) * (bitCount / 8);
    const qsizetype paddedRow = (packedRow + 3) & ~qsizetype(3);
    const qsizetype padded = paddedRow * height;
    const qsizetype packed = packedRow * height;
    qsizetype rowBytes = 0;
    if (size == padded)
        rowBytes = paddedRow;
    else if (size == packed) // some writers leave the rows unpadded
        rowBytes = packedRow;
    else if (size > padded)
        return QStringLiteral("the frame has %1 bytes, more than the %2 of %3 × %4 pixels")
            .arg(size)
            .arg(padded)
            .arg(width)
            .arg(height);
    else
        return QStringLiteral("the frame is cut short: %1 bytes, %2 × %3 pixels need %4")
            .arg(size)
            .arg(width)
            .arg(height)
            .arg(padded);
    uchar* const pixels = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (int row = 0; row < height; ++row)
        copyRow(data + row * rowBytes, width, bitCount,
                pixels + (topDown ? row : height - 1 - row) * stride);
    return {};
}

namespace {

QString outsideTheFrame(const char* what, int count, int x, int y) {
    return QStringLiteral("%1 of %2 pixels at column %3 of row %4 from the bottom goes past the "
                          "edge of the frame")
        .arg(QLatin1String(what))
        .arg(count)
        .arg(x)
        .arg(y);
}

} // namespace

QString DecodeRle8Frame(const uchar* data, qsizetype size, QImage& image) {
    const int width = image.width();
    const int height = image.height();
    // The rows are found once per frame: asking the picture for a row at every run costs more
    // than the run itself.
    uchar* const pixels = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const auto rowFromBottom = [&](int y) { return pixels + qsizetype(height - 1 - y) * stride; };
    // The pen: x from the left, y rows from the bottom.
    int x = 0;
    int y = 0;
    qsizetype at = 0;
    // A frame whose data ends between two commands ends there, as at the end-of-frame escape.
    while (size - at >= 2) {
        const int count = data[at];
        const int value = data[at + 1];
        at += 2;
        if (count > 0) { // a run of one index
            if (y >= height || count > width - x)
                return outsideTheFrame("a run", count, x, y);
            std::memset(rowFromBottom(y) + x, value, size_t(count));
            x += count;
            continue;
        }
        switch (value) {
        case 0: // end of line
            x = 0;
            if (y < height)
                ++y;
            break;
        case 1: // end of frame
            return {};
        case 2: { // delta: move the pen right and up
            if (size - at < 2)
                return QStringLiteral("a delta at the end of the frame is cut short");
            const int right = data[at];
            const int up = data[at + 1];
            at += 2;
            if (right > width - x || up > height - y)
                return QStringLiteral("a delta of %1, %2 from column %3 of row %4 moves outside "
                                      "the frame")
                    .arg(right)
                    .arg(up)
                    .arg(x)
                    .arg(y);
            x += right;
            y += up;
            break;
        }
        default: { // an absolute run of `value` indices, padded to an even length
            if (size - at < value)
                return QStringLiteral("an absolute run of %1 pixels is cut short").arg(value);
            if (y >= height || value > width - x)
                return outsideTheFrame("an absolute run", value, x, y);
            std::memcpy(rowFromBottom(y) + x, data + at, size_t(value));
            x += value;
            at += value + (value & 1);
            break;
        }
        }
    }
    return {};
}
