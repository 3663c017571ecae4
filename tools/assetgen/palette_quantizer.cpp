#include "palette_quantizer.h"

#include <algorithm>
#include <array>
#include <climits>
#include <map>
#include <vector>

namespace {

struct Colour {
    std::array<int, 3> c; // red, green, blue
    long long count;
};

using Box = std::vector<Colour>;

bool isTransparent(QRgb pixel) {
    return qAlpha(pixel) < 128;
}

QRgb opaque(QRgb pixel) {
    return qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

int widestChannel(const Box& box, int* spread) {
    int best = 0;
    *spread = -1;
    for (int ch = 0; ch < 3; ++ch) {
        int lo = 255, hi = 0;
        for (const Colour& colour : box) {
            lo = std::min(lo, colour.c[ch]);
            hi = std::max(hi, colour.c[ch]);
        }
        if (hi - lo > *spread) {
            *spread = hi - lo;
            best = ch;
        }
    }
    return best;
}

// Splits at the weighted median of the widest channel; both halves stay non-empty.
std::pair<Box, Box> split(Box box) {
    int spread = 0;
    const int ch = widestChannel(box, &spread);
    std::sort(box.begin(), box.end(), [ch](const Colour& a, const Colour& b) {
        return a.c[ch] != b.c[ch] ? a.c[ch] < b.c[ch] : a.c < b.c;
    });
    long long total = 0;
    for (const Colour& colour : box)
        total += colour.count;
    long long seen = 0;
    size_t cut = 1;
    for (; cut < box.size(); ++cut) {
        seen += box[cut - 1].count;
        if (seen * 2 >= total)
            break;
    }
    cut = std::clamp<size_t>(cut, 1, box.size() - 1);
    return {Box(box.begin(), box.begin() + long(cut)), Box(box.begin() + long(cut), box.end())};
}

QRgb average(const Box& box) {
    long long sum[3] = {0, 0, 0}, total = 0;
    for (const Colour& colour : box) {
        for (int ch = 0; ch < 3; ++ch)
            sum[ch] += colour.c[ch] * colour.count;
        total += colour.count;
    }
    return qRgb(int((sum[0] + total / 2) / total), int((sum[1] + total / 2) / total),
                int((sum[2] + total / 2) / total));
}

int distance(QRgb a, QRgb b) {
    const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

} // namespace

QList<QRgb> medianCutPalette(const QList<QImage>& pictures, int maxColours,
                             const QList<QRgb>& fixed) {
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
                else if (!fixed.contains(opaque(row[x])))
                    ++histogram[opaque(row[x])];
            }
        }
    }
    if (anyTransparent && !palette.contains(qRgba(0, 0, 0, 0)))
        palette.append(qRgba(0, 0, 0, 0));

    std::vector<Box> boxes;
    if (!histogram.empty()) {
        Box all;
        for (const auto& [rgb, count] : histogram)
            all.push_back({{qRed(rgb), qGreen(rgb), qBlue(rgb)}, count});
        boxes.push_back(std::move(all));
    }
    const size_t room = size_t(std::max<qsizetype>(0, maxColours - palette.size()));
    while (boxes.size() < room) {
        // The box to split: the one whose colours spread widest, weighted by its pixels.
        long long bestScore = 0;
        size_t best = boxes.size();
        for (size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].size() < 2)
                continue;
            int spread = 0;
            widestChannel(boxes[i], &spread);
            long long pixels = 0;
            for (const Colour& colour : boxes[i])
                pixels += colour.count;
            const long long score = (long long)(spread) * (spread)*pixels;
            if (score > bestScore || best == boxes.size()) {
                bestScore = score;
                best = i;
            }
        }
        if (best == boxes.size())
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
    const int clear = int(palette.indexOf(qRgba(0, 0, 0, 0)));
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
                int best = 0, bestDistance = INT_MAX;
                for (int i = 0; i < palette.size(); ++i) {
                    if (qAlpha(palette[i]) < 255)
                        continue;
                    const int d = distance(rgb, palette[i]);
                    if (d < bestDistance) {
                        bestDistance = d;
                        best = i;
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
