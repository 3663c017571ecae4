#include "rle8_encoder.h"

namespace {

constexpr int kMaxRun = 255;

int runLength(const uint8_t* row, int from, int width) {
    int n = 1;
    while (from + n < width && n < kMaxRun && row[from + n] == row[from])
        ++n;
    return n;
}

void encodedRun(QByteArray& out, int count, uint8_t index) {
    out.append(char(count));
    out.append(char(index));
}

// Literal pixels: absolute mode needs at least three of them; fewer go as runs of one.
void literal(QByteArray& out, const uint8_t* pixels, int count) {
    if (count < 3) {
        for (int i = 0; i < count; ++i)
            encodedRun(out, 1, pixels[i]);
        return;
    }
    out.append(char(0));
    out.append(char(count));
    out.append(reinterpret_cast<const char*>(pixels), count);
    if (count % 2)
        out.append(char(0)); // absolute runs end on a 16-bit boundary
}

void encodeRow(QByteArray& out, const uint8_t* row, int width) {
    int x = 0;
    while (x < width) {
        const int run = runLength(row, x, width);
        if (run >= 3) {
            encodedRun(out, run, row[x]);
            x += run;
            continue;
        }
        // Gather pixels until a run of three or more begins.
        int end = x;
        while (end < width && end - x < kMaxRun && runLength(row, end, width) < 3)
            ++end;
        literal(out, row + x, end - x);
        x = end;
    }
}

} // namespace

QByteArray encodeRle8(const std::vector<uint8_t>& pixels, int width, int height) {
    QByteArray out;
    for (int y = height - 1; y >= 0; --y) {
        encodeRow(out, pixels.data() + size_t(y) * size_t(width), width);
        out.append(char(0));
        out.append(char(y == 0 ? 1 : 0));
    }
    return out;
}
