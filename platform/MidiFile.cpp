#include "platform/MidiFile.h"

#include "platform/MidiTrackEvents.h"

#include <QtEndian>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr qsizetype kChunkHeader = 8;
constexpr qsizetype kHeaderSize = 6;
constexpr int kMaxTracks = 0xffff;
// The longest time between two events that one variable-length number can say.
constexpr qint64 kLongestDelta = 0x0fffffff;

constexpr quint8 kMeta = 0xff;
constexpr quint8 kEndOfTrack = 0x2f;
constexpr quint8 kTempo = 0x51;
constexpr quint8 kText = 0x01;
constexpr quint8 kSysEx = 0xf0;
// A quarter note of a second: with as many ticks per quarter note as the file has per
// second, ticks keep their length in time.
constexpr quint32 kSecondPerQuarter = 1000000;
// The tempo of a piece until its first tempo change: 120 quarter notes a minute.
constexpr quint32 kDefaultTempo = 500000;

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

// The one track of the clean file, written in time order.
class TrackWriter {
public:
    void event(const MidiEvent& e) {
        advanceTo(e.tick);
        switch (e.kind) {
        case MidiEvent::Kind::Channel:
            body_.append(e.message, e.size);
            break;
        case MidiEvent::Kind::SysEx:
            body_ += char(kSysEx);
            putNumber(body_, e.dataSize);
            body_.append(e.data, qsizetype(e.dataSize));
            break;
        case MidiEvent::Kind::Tempo:
            body_ += char(kMeta);
            body_ += char(kTempo);
            body_ += char(3);
            body_ += char(e.tempo >> 16);
            body_ += char(e.tempo >> 8);
            body_ += char(e.tempo);
            break;
        }
    }
    QByteArray finish(qint64 tick) {
        advanceTo(tick);
        body_ += char(kMeta);
        body_ += char(kEndOfTrack);
        body_ += '\0';
        return body_;
    }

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
};

// The playing time of the ticks, following the tempo changes as they come in time order. It is
// kept exactly, in microseconds times the ticks per quarter note: the clean file, read again,
// must come out the same.
using ExactTime = __int128;

class Clock {
public:
    void advanceTo(qint64 tick) {
        time_ += ExactTime(tick - tick_) * tempo_;
        tick_ = tick;
    }
    void setTempo(quint32 tempo) { tempo_ = tempo; }
    ExactTime time() const { return time_; }

private:
    qint64 tick_ = 0;
    quint32 tempo_ = kDefaultTempo;
    ExactTime time_ = 0;
};

// How many messages the synthesizer is handed: a burst of kMidiEventBurst at once, and
// kMidiEventsPerSecond on average. A file of millions of notes at one instant would otherwise
// hold the synthesizer for many seconds, with every sound of the program. What is over the
// budget is left out, a note that would start with its end; the end of a note that sounds is
// always kept, and costs nothing more, so no note hangs.
class EventBudget {
public:
    explicit EventBudget(quint16 division)
        : token_(ExactTime(1000000) * division), credit_(token_ * kMidiEventBurst) {}

    bool admit(const MidiEvent& e, ExactTime now) {
        credit_ = std::min(token_ * kMidiEventBurst, credit_ + (now - at_) * kMidiEventsPerSecond);
        at_ = now;
        const quint8 status = quint8(e.message[0]);
        const quint8 kind = status & 0xf0;
        const bool note = e.kind == MidiEvent::Kind::Channel && (kind == 0x80 || kind == 0x90);
        if (!note)
            return take();
        const bool noteOff = kind == 0x80 || e.message[2] == 0;
        Key& key = keys_[status & 0x0f][quint8(e.message[1]) & 0x7f];
        if (noteOff && key.dropped > 0) {
            --key.dropped;
            return false;
        }
        if (noteOff && key.sounding > 0) {
            --key.sounding;
            return true;
        }
        if (noteOff)
            return take();
        if (!take()) {
            ++key.dropped;
            return false;
        }
        ++key.sounding;
        return true;
    }

private:
    bool take() {
        if (credit_ < token_)
            return false;
        credit_ -= token_;
        return true;
    }

    // The notes of one key of one channel that were left out or sound, waiting for their ends.
    struct Key {
        int dropped = 0;
        int sounding = 0;
    };

    const ExactTime token_; // what one message costs, in the clock's units
    ExactTime credit_;
    ExactTime at_ = 0;
    Key keys_[16][128] = {};
};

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

// A track still being read, with its next event.
struct OpenTrack {
    MidiTrackEvents events;
    std::optional<MidiEvent> next;
    int order; // a track earlier in the file goes first at the same tick
};

// The events of all tracks in time order, as one track: `TrackWriter` gets them through the
// budget, and the piece its length. Tracks that play one after the other (format 2) each start
// where the one before ends.
class Merger {
public:
    explicit Merger(const TimeUnit& unit) : budget_(unit.division) {
        if (unit.fixedTempo) {
            MidiEvent tempo;
            tempo.kind = MidiEvent::Kind::Tempo;
            tempo.tempo = *unit.fixedTempo;
            hand(tempo);
        }
    }

    // Tracks that play at once.
    void play(std::vector<OpenTrack>& tracks) {
        auto later = [](const OpenTrack* a, const OpenTrack* b) {
            return a->next->tick != b->next->tick ? a->next->tick > b->next->tick
                                                  : a->order > b->order;
        };
        std::vector<OpenTrack*> heap;
        for (OpenTrack& track : tracks) {
            track.next = track.events.Next();
            if (track.next)
                heap.push_back(&track);
            else
                length_ = std::max(length_, track.events.End());
        }
        std::make_heap(heap.begin(), heap.end(), later);
        while (!heap.empty()) {
            std::pop_heap(heap.begin(), heap.end(), later);
            OpenTrack* track = heap.back();
            hand(*track->next);
            track->next = track->events.Next();
            if (track->next) {
                std::push_heap(heap.begin(), heap.end(), later);
            } else {
                length_ = std::max(length_, track->events.End());
                heap.pop_back();
            }
        }
    }
    // A track that plays after everything so far.
    void follow(MidiTrackEvents track) {
        while (const std::optional<MidiEvent> e = track.Next())
            hand(*e);
        length_ = std::max(length_, track.End());
    }
    qint64 length() const { return length_; }

    MidiPiece finish(quint16 division) {
        clock_.advanceTo(length_);
        const QByteArray track = out_.finish(length_);
        MidiPiece piece;
        piece.length = length_;
        piece.microseconds = qint64(clock_.time() / division);
        piece.file = QByteArray("MThd") + be32(kHeaderSize) + be16(0) + be16(1) + be16(division) +
                     QByteArray("MTrk") + be32(track.size()) + track;
        return piece;
    }

private:
    void hand(const MidiEvent& e) {
        clock_.advanceTo(e.tick);
        if (budget_.admit(e, clock_.time())) {
            out_.event(e);
            if (e.kind == MidiEvent::Kind::Tempo)
                clock_.setTempo(e.tempo);
        }
        length_ = std::max(length_, e.tick);
    }

    Clock clock_;
    EventBudget budget_;
    TrackWriter out_;
    qint64 length_ = 0;
};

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

    // The track chunks, read where they are; anything after the last whole one is left.
    std::vector<std::pair<const char*, qsizetype>> chunks;
    qsizetype at = kChunkHeader + qsizetype(headerSize);
    qsizetype lowest = at; // a search for the next track goes back no further
    while (qsizetype(chunks.size()) < wanted && bytes.size() - at >= kChunkHeader) {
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
        if (QByteArray::fromRawData(chunk, 4) == "MTrk")
            chunks.emplace_back(chunk + kChunkHeader, qsizetype(there));
        // Chunks of other kinds are skipped, as the standard asks.
        if (size > there)
            break;
        at += kChunkHeader + qsizetype(size);
    }
    // A file with a track is music, even one without a note: it plays as silence.
    if (chunks.empty())
        return {};

    const bool fixedTempo = unit->fixedTempo.has_value();
    Merger merger(*unit);
    if (format == 2) {
        for (const auto& [track, size] : chunks)
            merger.follow(MidiTrackEvents(track, size, merger.length(), fixedTempo));
    } else {
        std::vector<OpenTrack> tracks;
        tracks.reserve(chunks.size());
        for (const auto& [track, size] : chunks)
            tracks.push_back({MidiTrackEvents(track, size, 0, fixedTempo), {}, int(tracks.size())});
        merger.play(tracks);
    }
    return merger.finish(unit->division);
}
