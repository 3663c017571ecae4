#include "platform/DibFrames.h"

#include <cstring>

QString DecodeUncompressedFrame(const uchar* data, qsizetype size, bool topDown, QImage& image) {
    const int width = image.width();
    const int height = image.height();
    const qsizetype padded = qsizetype((width + 3) & ~3) * height;
    const qsizetype packed = qsizetype(width) * height;
    qsizetype rowBytes = 0;
    if (size == padded)
        rowBytes = (width + 3) & ~3;
    else if (size == packed) // some writers leave the rows unpadded
        rowBytes = width;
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
    for (int row = 0; row < height; ++row) {
        uchar* line = image.scanLine(topDown ? row : height - 1 - row);
        std::memcpy(line, data + row * rowBytes, size_t(width));
    }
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
            std::memset(image.scanLine(height - 1 - y) + x, value, size_t(count));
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
            std::memcpy(image.scanLine(height - 1 - y) + x, data + at, size_t(value));
            x += value;
            at += value + (value & 1);
            break;
        }
        }
    }
    return {};
}
