/*
 * Turns true-colour pictures into 8-bit indexed ones by median cut. medianCutPalette() counts the
 * opaque colours of all pictures together, splits the highest-scoring box while there is room, and
 * appends each box's average to the fixed colours. toIndexed() then gives each pixel its nearest
 * opaque entry, without dithering. Pixels with alpha below 128 count as transparent and share the
 * entry qRgba(0, 0, 0, 0).
 */
#include "palette_quantizer.h"

#include <algorithm>
#include <climits>
#include <map>
#include <vector>

namespace {

struct Colour {
    int c[3]; // red, green, blue
    long long count;
};

// A box of the colour space with what the choice of the next split needs, worked out once.
struct Box {
    std::vector<Colour> colours;
    int channel = 0; // the widest one
    int spread = 0;
    long long pixels = 0;

    explicit Box(std::vector<Colour> list) : colours(std::move(list)) {
        int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
        for (const Colour& colour : colours) {
            for (int ch = 0; ch < 3; ++ch) {
                lo[ch] = std::min(lo[ch], colour.c[ch]);
                hi[ch] = std::max(hi[ch], colour.c[ch]);
            }
            pixels += colour.count;
        }
        // Starting at -1 lets the first channel win even with spread 0; on a tie the earlier
        // channel is kept.
        spread = -1;
        for (int ch = 0; ch < 3; ++ch)
            if (hi[ch] - lo[ch] > spread) {
                spread = hi[ch] - lo[ch];
                channel = ch;
            }
    }
    // The box to split next: the one whose colours spread widest, weighted by its pixels.
    long long score() const {
        // A box with one colour cannot be split and scores -1. Spread counts squared: 10 with 50
        // pixels scores 5000, while 5 with 300 pixels scores 7500 and goes first.
        return colours.size() < 2 ? -1 : (long long)spread * spread * pixels;
    }
};

bool isTransparent(QRgb pixel) {
    return qAlpha(pixel) < 128;
}

QRgb opaque(QRgb pixel) {
    return qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

// Splits at the weighted median of the widest channel; both halves stay non-empty.
std::pair<Box, Box> split(Box box) {
    const int ch = box.channel;
    std::vector<Colour>& list = box.colours;
    // The other channels break ties, so the order of distinct colours, and with it the palette, is
    // the same on every run.
    std::sort(list.begin(), list.end(), [ch](const Colour& a, const Colour& b) {
        for (int k : {ch, 0, 1, 2})
            if (a.c[k] != b.c[k])
                return a.c[k] < b.c[k];
        return false;
    });
    long long seen = 0;
    size_t cut = 1;
    for (; cut < list.size(); ++cut) {
        seen += list[cut - 1].count;
        if (seen * 2 >= box.pixels)
            break;
    }
    // Needs at least two colours. With counts 1, 1, 8 the loop runs off the end at 3, and the
    // clamp moves the cut back to 2, leaving the 8 alone in the second half.
    cut = std::clamp<size_t>(cut, 1, list.size() - 1);
    return {Box({list.begin(), list.begin() + long(cut)}),
            Box({list.begin() + long(cut), list.end()})};
}

QRgb average(const Box& box) {
    long long sum[3] = {0, 0, 0};
    for (const Colour& colour : box.colours)
        for (int ch = 0; ch < 3; ++ch)
            sum[ch] += colour.c[ch] * colour.count;
    // Weighted by pixel count; adding n / 2 rounds to nearest. Three pixels of 10 and one of 20
    // give (50 + 2) / 4 = 13.
    const long long n = box.pixels;
    return qRgb(int((sum[0] + n / 2) / n), int((sum[1] + n / 2) / n), int((sum[2] + n / 2) / n));
}

} // namespace

QList<QRgb> medianCutPalette(const QList<QImage>& pictures, int maxColours,
                             const QList<QRgb>& fixed) {
    // Fixed colours come first and so keep their indices.
    QList<QRgb> palette = fixed;
    std::map<QRgb, long long> histogram;
    bool anyTransparent = false;
    for (const QImage& picture : pictures) {
        const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < argb.height(); ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
            for (int x = 0; x < argb.width(); ++x) {
                if (isTransparent(row[x]))
                    anyTransparent = true;
                else
                    ++histogram[opaque(row[x])];
            }
        }
    }
    // Colours that already have a fixed entry need no box, which leaves the room to the others.
    for (QRgb c : fixed)
        histogram.erase(c);
    if (anyTransparent && !palette.contains(qRgba(0, 0, 0, 0)))
        palette.append(qRgba(0, 0, 0, 0));

    std::vector<Box> boxes;
    if (!histogram.empty()) {
        std::vector<Colour> all;
        for (const auto& [rgb, count] : histogram)
            all.push_back({{qRed(rgb), qGreen(rgb), qBlue(rgb)}, count});
        boxes.emplace_back(std::move(all));
    }
    const size_t room = size_t(std::max<qsizetype>(0, maxColours - palette.size()));
    while (boxes.size() < room) {
        size_t best = 0;
        for (size_t i = 1; i < boxes.size(); ++i)
            if (boxes[i].score() > boxes[best].score())
                best = i;
        // A negative best score means that each box is down to one colour, so the palette may stay
        // smaller than allowed.
        if (boxes.empty() || boxes[best].score() < 0)
            break;
        auto [a, b] = split(std::move(boxes[best]));
        boxes[best] = std::move(a);
        boxes.push_back(std::move(b));
    }
    for (const Box& box : boxes)
        palette.append(average(box));
    return palette;
}

QImage toIndexed(const QImage& picture, const QList<QRgb>& palette) {
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    QImage indexed(argb.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    // -1 when the palette has no transparent entry; transparent pixels are then matched by their
    // colour like the rest.
    const int clear = int(palette.indexOf(qRgba(0, 0, 0, 0)));
    // The opaque entries as plain numbers, for the nearest-colour search.
    std::vector<int> entries;
    // Four numbers per entry, beginning with its palette index, because skipped entries make
    // positions in this list differ from the palette's.
    for (int i = 0; i < palette.size(); ++i)
        if (qAlpha(palette[i]) == 255)
            entries.insert(entries.end(),
                           {i, qRed(palette[i]), qGreen(palette[i]), qBlue(palette[i])});
    const int* table = entries.data();
    const size_t count = entries.size() / 4;
    // Remembers the answer for each distinct colour, so the search over the palette runs once per
    // colour and not once per pixel.
    std::map<QRgb, int> nearest;
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        for (int x = 0; x < argb.width(); ++x) {
            if (isTransparent(row[x]) && clear >= 0) {
                out[x] = uchar(clear);
                continue;
            }
            const QRgb rgb = opaque(row[x]);
            auto found = nearest.find(rgb);
            if (found == nearest.end()) {
                const int r = qRed(rgb), g = qGreen(rgb), b = qBlue(rgb);
                int best = 0, bestDistance = INT_MAX;
                for (size_t k = 0; k < count; ++k) {
                    const int* e = table + 4 * k;
                    const int dr = r - e[1], dg = g - e[2], db = b - e[3];
                    // Squared distance weighted towards green: a difference of 10 costs 400 in
                    // green, 300 in red and 200 in blue. The largest possible sum, 585225, fits an
                    // int. On a tie the earlier entry stays.
                    const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                    if (d < bestDistance) {
                        bestDistance = d;
                        best = e[0];
                    }
                }
                found = nearest.emplace(rgb, best).first;
            }
            out[x] = uchar(found->second);
        }
    }
    return indexed;
}

QImage quantized(const QImage& picture, int maxColours, const QList<QRgb>& fixed) {
    return toIndexed(picture, medianCutPalette({picture}, maxColours, fixed));
}
