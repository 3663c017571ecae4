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

void setLe32(QByteArray& bytes, qsizetype at, quint32 value) {
    qToLittleEndian<quint32>(value, bytes.data() + at);
}

} // namespace

std::optional<QByteArray> PlayableWavePcm(const QByteArray& bytes) {
    if (bytes.size() < kRiffHeader || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return {};
    // Chunks follow one another, each padded to an even size: the format, then the samples.
    bool pcmFormat = false;
    qsizetype at = kRiffHeader;
    while (bytes.size() - at >= kChunkHeader) {
        const char* header = bytes.constData() + at;
        const QByteArray id = QByteArray::fromRawData(header, 4);
        const qint64 size = le32(header + 4);
        const qint64 there = bytes.size() - at - kChunkHeader;
        if (id == "fmt ") {
            if (size < kPcmFormatSize || there < kPcmFormatSize ||
                qFromLittleEndian<quint16>(header + kChunkHeader) != kFormatPcm)
                return {};
            pcmFormat = true;
        } else if (id == "data") {
            if (!pcmFormat)
                return {};
            QByteArray playable = bytes.left(at + kChunkHeader + std::min(size, there));
            setLe32(playable, at + 4, quint32(std::min(size, there)));
            setLe32(playable, 4, quint32(playable.size() - kChunkHeader));
            return playable;
        }
        if (size > there)
            return {};
        at += kChunkHeader + size + (size & 1);
    }
    return {};
}
