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

} // namespace

bool IsWavePcm(const QByteArray& bytes) {
    if (bytes.size() < kRiffHeader || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return false;
    // Chunks follow one another, each padded to an even size, until the format chunk.
    qsizetype at = kRiffHeader;
    while (bytes.size() - at >= kChunkHeader) {
        const char* header = bytes.constData() + at;
        const qsizetype size = le32(header + 4);
        if (QByteArray::fromRawData(header, 4) == "fmt ") {
            if (size < kPcmFormatSize || bytes.size() - at - kChunkHeader < kPcmFormatSize)
                return false;
            return qFromLittleEndian<quint16>(header + kChunkHeader) == kFormatPcm;
        }
        if (size > bytes.size() - at - kChunkHeader)
            return false;
        at += kChunkHeader + size + (size & 1);
    }
    return false;
}
