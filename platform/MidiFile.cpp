#include "platform/MidiFile.h"

#include <QtEndian>

namespace {

constexpr qsizetype kChunkHeader = 8;
constexpr qsizetype kHeaderSize = 6;

// Reads the bytes of one chunk body from the front; every read says whether it stayed inside.
class Reader {
public:
    Reader(const char* data, qsizetype size) : at_(data), end_(data + size) {}

    bool atEnd() const { return at_ == end_; }
    bool byte(quint8& value) {
        if (at_ == end_)
            return false;
        value = quint8(*at_++);
        return true;
    }
    bool skip(qint64 count) {
        if (count > end_ - at_)
            return false;
        at_ += count;
        return true;
    }
    // A variable-length quantity: at most four bytes of seven bits each.
    bool number(qint64& value) {
        value = 0;
        for (int i = 0; i < 4; ++i) {
            quint8 b;
            if (!byte(b))
                return false;
            value = (value << 7) | (b & 0x7f);
            if (!(b & 0x80))
                return true;
        }
        return false;
    }

private:
    const char* at_;
    const char* end_;
};

// The data bytes that follow a channel message's status byte.
int channelDataBytes(quint8 status) {
    const quint8 kind = status & 0xf0;
    return kind == 0xc0 || kind == 0xd0 ? 1 : 2;
}

// The tick of a track's last event, or empty when the track cannot be read.
std::optional<qint64> trackLength(Reader track) {
    qint64 ticks = 0;
    quint8 running = 0;
    while (!track.atEnd()) {
        qint64 delta;
        quint8 status;
        if (!track.number(delta) || !track.byte(status))
            return {};
        ticks += delta;
        if (status == 0xff) {
            quint8 type;
            qint64 size;
            if (!track.byte(type) || !track.number(size) || !track.skip(size))
                return {};
            if (type == 0x2f)
                return ticks;
        } else if (status == 0xf0 || status == 0xf7) {
            qint64 size;
            if (!track.number(size) || !track.skip(size))
                return {};
        } else if (status & 0x80) {
            if (status > 0xef)
                return {};
            running = status;
            if (!track.skip(channelDataBytes(status)))
                return {};
        } else {
            // Running status: this byte is the first data byte of a repeated message.
            if (!running || !track.skip(channelDataBytes(running) - 1))
                return {};
        }
    }
    return ticks;
}

} // namespace

std::optional<qint64> MidiSequenceLength(const QByteArray& bytes) {
    if (bytes.size() < kChunkHeader + kHeaderSize || !bytes.startsWith("MThd"))
        return {};
    const char* data = bytes.constData();
    const qint64 headerSize = qFromBigEndian<quint32>(data + 4);
    const int tracks = qFromBigEndian<quint16>(data + 10);
    const quint16 division = qFromBigEndian<quint16>(data + 12);
    if (headerSize < kHeaderSize || headerSize > bytes.size() - kChunkHeader || tracks == 0 ||
        (division & 0x8000) || division == 0)
        return {};

    qint64 length = 0;
    int found = 0;
    qsizetype at = kChunkHeader + headerSize;
    while (found < tracks) {
        if (bytes.size() - at < kChunkHeader)
            return {};
        const qint64 size = qFromBigEndian<quint32>(data + at + 4);
        if (size > bytes.size() - at - kChunkHeader)
            return {};
        // Chunks of other kinds are skipped, as the standard asks.
        if (QByteArray::fromRawData(data + at, 4) == "MTrk") {
            const auto ticks = trackLength(Reader(data + at + kChunkHeader, size));
            if (!ticks)
                return {};
            length = std::max(length, *ticks);
            ++found;
        }
        at += kChunkHeader + size;
    }
    return length;
}
