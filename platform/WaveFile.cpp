#include "platform/WaveFile.h"

#include <QtEndian>

namespace {

constexpr qsizetype kRiffHeader = 12;
constexpr qsizetype kChunkHeader = 8;
constexpr quint16 kFormatPcm = 1;
constexpr qsizetype kPcmFormatSize = 16;

quint32 le32(const char* p) {
    return qFromLittleEndian<quint32>(p);
}

quint16 le16(const char* p) {
    return qFromLittleEndian<quint16>(p);
}

void setLe32(QByteArray& bytes, qsizetype at, quint32 value) {
    qToLittleEndian<quint32>(value, bytes.data() + at);
}

// What the format chunk says of the samples.
struct PcmFormat {
    quint16 channels = 0;
    quint32 rate = 0;
    quint16 blockAlign = 0;
    quint16 bits = 0;
};

PcmFormat pcmFormatAt(const char* body) {
    return {le16(body + 2), le32(body + 4), le16(body + 12), le16(body + 14)};
}

// A block must hold exactly one sample of every channel: a smaller one would have the mixer
// read samples past the data it was given.
bool isSound(const PcmFormat& f) {
    const int sampleBytes = (f.bits + 7) / 8;
    return f.channels > 0 && f.rate > 0 && f.bits >= 8 && f.bits <= 32 &&
           f.blockAlign == f.channels * sampleBytes;
}

bool isShortEnough(const PcmFormat& f, qint64 dataBytes) {
    return dataBytes / f.blockAlign <= kLongestEffectSeconds * qint64(f.rate);
}

} // namespace

std::optional<QByteArray> PlayableWavePcm(const QByteArray& bytes) {
    if (bytes.size() < kRiffHeader || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return {};
    // Chunks follow one another, each padded to an even size: the format, then the samples.
    std::optional<PcmFormat> format;
    qsizetype at = kRiffHeader;
    while (bytes.size() - at >= kChunkHeader) {
        const char* header = bytes.constData() + at;
        const QByteArray id = QByteArray::fromRawData(header, 4);
        const qint64 size = le32(header + 4);
        const qint64 there = bytes.size() - at - kChunkHeader;
        if (id == "fmt ") {
            if (size < kPcmFormatSize || there < kPcmFormatSize ||
                le16(header + kChunkHeader) != kFormatPcm)
                return {};
            format = pcmFormatAt(header + kChunkHeader);
            if (!isSound(*format))
                return {};
        } else if (id == "data") {
            if (!format)
                return {};
            // A file cut short keeps the whole blocks that are there; a size declared in full
            // must be whole blocks itself.
            if (size <= there && size % format->blockAlign != 0)
                return {};
            const qint64 kept = std::min(size, there - there % format->blockAlign);
            if (!isShortEnough(*format, kept))
                return {};
            QByteArray playable = bytes.left(at + kChunkHeader + kept);
            setLe32(playable, at + 4, quint32(kept));
            setLe32(playable, 4, quint32(playable.size() - kChunkHeader));
            return playable;
        }
        if (size > there)
            return {};
        at += kChunkHeader + size + (size & 1);
    }
    return {};
}
