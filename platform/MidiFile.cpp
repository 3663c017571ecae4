#include "platform/MidiFile.h"

#include <QList>
#include <QtEndian>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr qsizetype kChunkHeader = 8;
constexpr qsizetype kHeaderSize = 6;
constexpr int kMaxTracks = 0xffff;
// FluidSynth counts ticks in an int: a piece stops well before they could run over.
constexpr qint64 kLastTick = qint64(1) << 30;
// The longest time between two events that one variable-length number can say.
constexpr qint64 kLongestDelta = 0x0fffffff;

constexpr quint8 kMeta = 0xff;
constexpr quint8 kEndOfTrack = 0x2f;
constexpr quint8 kTempo = 0x51;
constexpr quint8 kText = 0x01;
constexpr quint8 kSysEx = 0xf0;
constexpr quint8 kSysExEscape = 0xf7;
// A quarter note of a second: with as many ticks per quarter note as the file has per
// second, ticks keep their length in time.
constexpr quint32 kSecondPerQuarter = 1000000;
// The tempo of a piece until its first tempo change: 120 quarter notes a minute.
constexpr quint32 kDefaultTempo = 500000;

// The tempo changes of all tracks: (tick, microseconds per quarter note).
using TempoChanges = std::vector<std::pair<qint64, quint32>>;

// Reads one chunk body from the front, never past its end.
class Reader {
public:
    Reader(const char* data, qsizetype size) : at_(data), end_(data + size) {}

    bool atEnd() const { return at_ == end_; }
    bool peek(quint8& value) const {
        if (at_ == end_)
            return false;
        value = quint8(*at_);
        return true;
    }
    bool byte(quint8& value) {
        if (!peek(value))
            return false;
        ++at_;
        return true;
    }
    // `count` bytes from the front, or false when fewer are left.
    bool take(qint64 count, const char*& bytes) {
        if (count > end_ - at_)
            return false;
        bytes = at_;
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
    // Past every data byte, up to the next status byte or the end.
    void skipToStatus() {
        while (at_ != end_ && !(quint8(*at_) & 0x80))
            ++at_;
    }

private:
    const char* at_;
    const char* end_;
};

void putNumber(QByteArray& out, qint64 value) {
    char bytes[4];
    int n = 0;
    do {
        bytes[n++] = char(value & 0x7f);
        value >>= 7;
    } while (value && n < 4);
    while (n > 1)
        out += char(bytes[--n] | 0x80);
    out += bytes[0];
}

// The events of one track in the clean file, written as they are read.
class TrackWriter {
public:
    // Every track of the clean file starts at tick 0; this one's first event comes at `start`
    // or later.
    TrackWriter(qint64 start, TempoChanges& tempos) : last_(start), tempos_(tempos) {}

    void event(qint64 tick, const char* bytes, qsizetype size) {
        advanceTo(tick);
        body_.append(bytes, size);
        last_ = tick;
        ++events_;
    }
    void tempo(qint64 tick, quint32 microsecondsPerQuarter) {
        const char bytes[] = {char(kMeta),
                              char(kTempo),
                              3,
                              char(microsecondsPerQuarter >> 16),
                              char(microsecondsPerQuarter >> 8),
                              char(microsecondsPerQuarter)};
        event(tick, bytes, sizeof bytes);
        tempos_.emplace_back(tick, microsecondsPerQuarter);
    }
    void sysEx(qint64 tick, const char* data, qint64 size) {
        advanceTo(tick);
        body_ += char(kSysEx);
        putNumber(body_, size);
        body_.append(data, qsizetype(size));
        last_ = tick;
        ++events_;
    }
    // The track ends at `tick`, or at its last event when that comes later.
    QByteArray finish(qint64 tick) {
        end_ = std::max(tick, last_);
        advanceTo(end_);
        body_ += char(kMeta);
        body_ += char(kEndOfTrack);
        body_ += '\0';
        return body_;
    }
    qint64 end() const { return end_; }
    qint64 lastEvent() const { return last_; }
    int events() const { return events_; }

private:
    // Time runs on to `tick`; a gap too long for one number is bridged by empty texts.
    void advanceTo(qint64 tick) {
        while (tick - written_ > kLongestDelta) {
            putNumber(body_, kLongestDelta);
            body_ += char(kMeta);
            body_ += char(kText);
            body_ += '\0';
            written_ += kLongestDelta;
        }
        putNumber(body_, tick - written_);
        written_ = tick;
    }

    QByteArray body_;
    qint64 written_ = 0;
    qint64 last_;
    qint64 end_ = 0;
    int events_ = 0;
    TempoChanges& tempos_;
};

// How long the ticks up to `length` play: a tempo change holds for every track from its tick.
qint64 microsecondsTo(qint64 length, TempoChanges tempos, quint16 division) {
    std::stable_sort(tempos.begin(), tempos.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    double microseconds = 0;
    qint64 at = 0;
    quint32 tempo = kDefaultTempo;
    for (const auto& [tick, change] : tempos) {
        if (tick >= length)
            break;
        microseconds += double(tick - at) * tempo / division;
        at = tick;
        tempo = change;
    }
    microseconds += double(length - at) * tempo / division;
    return qint64(microseconds);
}

int channelDataBytes(quint8 status) {
    const quint8 kind = status & 0xf0;
    return kind == 0xc0 || kind == 0xd0 ? 1 : 2;
}

struct TimeUnit {
    quint16 division = 0;
    // Set for time in SMPTE frames: the one tempo that gives ticks their length.
    std::optional<quint32> fixedTempo;
};

std::optional<TimeUnit> timeUnitOf(quint16 division) {
    if (!(division & 0x8000)) {
        if (division == 0)
            return {};
        return TimeUnit{division, {}};
    }
    const int frames = -int(qint8(division >> 8));
    const int ticksPerFrame = division & 0xff;
    if (frames <= 0 || ticksPerFrame == 0)
        return {};
    // 29 stands for the 29.97 frames a second of NTSC drop-frame time.
    if (frames == 29)
        return TimeUnit{quint16(30 * ticksPerFrame), quint32(kSecondPerQuarter * 30 / 29.97)};
    return TimeUnit{quint16(frames * ticksPerFrame), kSecondPerQuarter};
}

// One track's events into `out`, from `start` on.
QByteArray readTrack(Reader track, qint64 start, const TimeUnit& unit, TrackWriter& out) {
    qint64 tick = start;
    std::optional<qint64> endOfTrack;
    quint8 running = 0;
    bool timed = false; // the next byte is a status byte that already has its time
    while (!endOfTrack) {
        if (!timed) {
            qint64 delta;
            if (!track.number(delta))
                break;
            tick += delta;
            if (tick > kLastTick)
                break;
        }
        timed = false;
        quint8 status;
        if (!track.peek(status))
            break;
        if (status & 0x80) {
            track.byte(status);
        } else if (running) {
            status = running; // running status: this is the first data byte
        } else {
            // Data with no status to belong to: on to the next status byte.
            track.skipToStatus();
            timed = true;
            continue;
        }

        if (status == kMeta) {
            quint8 type;
            qint64 size;
            const char* data;
            if (!track.byte(type) || !track.number(size) || !track.take(size, data))
                break;
            if (type == kEndOfTrack) {
                endOfTrack = tick;
            } else if (type == kTempo && size == 3 && !unit.fixedTempo) {
                const quint32 tempo = (quint32(quint8(data[0])) << 16) |
                                      (quint32(quint8(data[1])) << 8) | quint8(data[2]);
                // A tempo of nothing would play the whole piece at once.
                if (tempo)
                    out.tempo(tick, tempo);
            }
        } else if (status == kSysEx || status == kSysExEscape) {
            qint64 size;
            const char* data;
            if (!track.number(size) || !track.take(size, data))
                break;
            // An escape carries bytes of no fixed meaning; only whole messages are kept.
            if (status == kSysEx)
                out.sysEx(tick, data, size);
        } else if (status > 0xef) {
            // A message of the wire with no place in a file: it is dropped with the data
            // bytes it has, and the next event follows with its own time as usual.
            const int count = status == 0xf2 ? 2 : status == 0xf1 || status == 0xf3 ? 1 : 0;
            quint8 data;
            for (int i = 0; i < count && track.peek(data) && !(data & 0x80); ++i)
                track.byte(data);
        } else {
            running = status;
            char message[3] = {char(status)};
            const int count = channelDataBytes(status);
            bool whole = true;
            for (int i = 1; whole && i <= count; ++i) {
                quint8 data;
                if (!track.peek(data))
                    return out.finish(out.lastEvent());
                // A status byte where data belongs: the message lost a byte and is dropped,
                // and that status byte starts the next event.
                whole = !(data & 0x80);
                if (whole) {
                    track.byte(data);
                    message[i] = char(data);
                }
            }
            if (whole)
                out.event(tick, message, 1 + count);
            else
                timed = true;
        }
    }
    return out.finish(endOfTrack.value_or(out.lastEvent()));
}

QByteArray be16(int value) {
    QByteArray bytes(2, '\0');
    qToBigEndian<quint16>(quint16(value), bytes.data());
    return bytes;
}

QByteArray be32(qint64 value) {
    QByteArray bytes(4, '\0');
    qToBigEndian<quint32>(quint32(value), bytes.data());
    return bytes;
}

// The Standard MIDI File inside a RIFF "RMID" file, or the bytes themselves.
QByteArray withoutRiffWrapper(const QByteArray& bytes) {
    if (!bytes.startsWith("RIFF") || bytes.mid(8, 4) != "RMID")
        return bytes;
    qsizetype at = 12;
    while (bytes.size() - at >= kChunkHeader) {
        const qint64 size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        if (bytes.mid(at, 4) == "data")
            return bytes.mid(at + kChunkHeader, qsizetype(std::min<qint64>(size, bytes.size())));
        at += kChunkHeader + size + (size & 1);
    }
    return {};
}

bool isChunkName(const char* name) {
    return std::all_of(name, name + 4, [](char c) { return c >= 0x20 && c <= 0x7e; });
}

} // namespace

std::optional<MidiPiece> ReadMidiPiece(const QByteArray& original) {
    const QByteArray bytes = withoutRiffWrapper(original);
    if (bytes.size() < kChunkHeader + kHeaderSize || !bytes.startsWith("MThd"))
        return {};
    const char* data = bytes.constData();
    const qint64 headerSize = qFromBigEndian<quint32>(data + 4);
    const int format = qFromBigEndian<quint16>(data + 8);
    const int declaredTracks = qFromBigEndian<quint16>(data + 10);
    const std::optional<TimeUnit> unit = timeUnitOf(qFromBigEndian<quint16>(data + 12));
    if (headerSize < kHeaderSize || headerSize > bytes.size() - kChunkHeader || !unit)
        return {};
    const int wanted = declaredTracks ? declaredTracks : kMaxTracks;

    QList<QByteArray> tracks;
    TempoChanges tempos;
    qint64 length = 0;
    qint64 start = 0; // where the next track begins: after the one before in format 2
    int events = 0;
    qsizetype at = kChunkHeader + qsizetype(headerSize);
    qsizetype lowest = at; // a search for the next track goes back no further
    while (tracks.size() < wanted && bytes.size() - at >= kChunkHeader) {
        const char* chunk = data + at;
        if (!isChunkName(chunk)) {
            // Out of step, as after a lost byte: on at the next track near or after here.
            at = bytes.indexOf("MTrk", std::max(at - 3, lowest));
            if (at < 0)
                break;
            continue;
        }
        lowest = at + 1;
        const qint64 size = qFromBigEndian<quint32>(chunk + 4);
        const qint64 there = std::min<qint64>(size, bytes.size() - at - kChunkHeader);
        if (QByteArray::fromRawData(chunk, 4) == "MTrk") {
            const qint64 begin = format == 2 ? start : 0;
            TrackWriter out(begin, tempos);
            if (tracks.isEmpty() && unit->fixedTempo)
                out.tempo(0, *unit->fixedTempo);
            const int before = out.events();
            tracks << readTrack(Reader(chunk + kChunkHeader, qsizetype(there)), begin, *unit, out);
            events += out.events() - before;
            length = std::max(length, out.end());
            start = out.end();
        }
        // Chunks of other kinds are skipped, as the standard asks.
        if (size > there)
            break;
        at += kChunkHeader + qsizetype(size);
    }
    if (events == 0)
        return {};

    MidiPiece piece;
    piece.length = length;
    piece.microseconds = microsecondsTo(length, tempos, unit->division);
    piece.file = QByteArray("MThd") + be32(kHeaderSize) + be16(1) + be16(int(tracks.size())) +
                 be16(unit->division);
    for (const QByteArray& track : tracks)
        piece.file += QByteArray("MTrk") + be32(track.size()) + track;
    return piece;
}
