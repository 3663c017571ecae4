// Hand-made AVI files for the clip reader's tests: every chunk spelt out, so that a test can
// write what a damaged or unusual file holds.
#pragma once

#include <QByteArray>
#include <QList>
#include <QRgb>
#include <cstdint>

namespace avi {

inline QByteArray u32(uint32_t v) {
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char(v >> (8 * i));
    return b;
}

inline QByteArray u16(uint16_t v) {
    return QByteArray(1, char(v & 0xff)) + char(v >> 8);
}

// A chunk whose size field says `claimed` instead of the true size (-1: the true one).
inline QByteArray chunk(const char* id, const QByteArray& data, int64_t claimed = -1) {
    QByteArray out = QByteArray(id, 4) + u32(uint32_t(claimed < 0 ? data.size() : claimed));
    out += data;
    if (data.size() % 2)
        out += '\0';
    return out;
}

inline QByteArray list(const char* type, const QByteArray& children) {
    return chunk("LIST", QByteArray(type, 4) + children);
}

inline QByteArray riff(const QByteArray& children) {
    return chunk("RIFF", "AVI " + children);
}

inline QByteArray mainHeader(uint32_t microsPerFrame) {
    QByteArray h = u32(microsPerFrame);
    h += QByteArray(52, '\0');
    return chunk("avih", h);
}

inline QByteArray streamHeader(const char* type, uint32_t scale = 1, uint32_t rate = 10) {
    QByteArray h = QByteArray(type, 4) + QByteArray(16, '\0') + u32(scale) + u32(rate);
    h += QByteArray(56 - h.size(), '\0');
    return chunk("strh", h);
}

struct Format {
    int32_t width = 4;
    int32_t height = 3; // negative: top row first
    uint16_t bitCount = 8;
    uint32_t compression = 0; // 0 uncompressed, 1 RLE8
    QList<QRgb> palette{qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
    int64_t colourCount = -1; // what the header says; -1: the palette's size
};

inline QByteArray streamFormat(const Format& f) {
    QByteArray h = u32(40) + u32(uint32_t(f.width)) + u32(uint32_t(f.height)) + u16(1) +
                   u16(f.bitCount) + u32(f.compression) + u32(0) + u32(0) + u32(0) +
                   u32(uint32_t(f.colourCount < 0 ? f.palette.size() : f.colourCount)) + u32(0);
    for (QRgb c : f.palette)
        h += QByteArray(1, char(qBlue(c))) + char(qGreen(c)) + char(qRed(c)) + '\0';
    return chunk("strf", h);
}

inline QByteArray videoHeader(const Format& f, uint32_t microsPerFrame = 100000) {
    return list("hdrl",
                mainHeader(microsPerFrame) + list("strl", streamHeader("vids") + streamFormat(f)));
}

// A clip of one video stream whose movie list holds `movie` as it is.
inline QByteArray clip(const Format& f, const QByteArray& movie) {
    return riff(videoHeader(f) + list("movi", movie));
}

// The bytes as they are written, from a list of values.
inline QByteArray bytes(std::initializer_list<int> values) {
    QByteArray b;
    for (int v : values)
        b += char(v);
    return b;
}

} // namespace avi
