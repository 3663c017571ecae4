#include "platform/MidiTrackEvents.h"

#include <algorithm>

namespace {

// FluidSynth counts ticks in an int: a piece stops well before they could run over.
constexpr qint64 kLastTick = qint64(1) << 30;

constexpr quint8 kMeta = 0xff;
constexpr quint8 kEndOfTrack = 0x2f;
constexpr quint8 kTempo = 0x51;
constexpr quint8 kSysEx = 0xf0;
constexpr quint8 kSysExEscape = 0xf7;

int channelDataBytes(quint8 status) {
    const quint8 kind = status & 0xf0;
    return kind == 0xc0 || kind == 0xd0 ? 1 : 2;
}

} // namespace

MidiTrackEvents::MidiTrackEvents(const char* data, qsizetype size, qint64 start, bool fixedTempo)
    : at_(data), endOfBytes_(data + size), fixedTempo_(fixedTempo), tick_(start), last_(start) {}

bool MidiTrackEvents::peek(quint8& value) const {
    if (at_ == endOfBytes_)
        return false;
    value = quint8(*at_);
    return true;
}

bool MidiTrackEvents::byte(quint8& value) {
    if (!peek(value))
        return false;
    ++at_;
    return true;
}

bool MidiTrackEvents::take(qint64 count, const char*& bytes) {
    if (count > endOfBytes_ - at_)
        return false;
    bytes = at_;
    at_ += count;
    return true;
}

// A variable-length quantity: at most four bytes of seven bits each.
bool MidiTrackEvents::number(qint64& value) {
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

void MidiTrackEvents::skipToStatus() {
    while (at_ != endOfBytes_ && !(quint8(*at_) & 0x80))
        ++at_;
}

std::optional<MidiEvent> MidiTrackEvents::finish(qint64 end) {
    done_ = true;
    end_ = std::max(end, last_);
    return {};
}

std::optional<MidiEvent> MidiTrackEvents::Next() {
    while (!done_) {
        if (!timed_) {
            qint64 delta;
            if (!number(delta))
                return finish(last_);
            tick_ += delta;
            if (tick_ > kLastTick)
                return finish(last_);
        }
        timed_ = false;
        quint8 status;
        if (!peek(status))
            return finish(last_);
        if (status & 0x80) {
            byte(status);
        } else if (running_) {
            status = running_; // running status: this is the first data byte
        } else {
            // Data with no status to belong to: on to the next status byte.
            skipToStatus();
            timed_ = true;
            continue;
        }

        MidiEvent event;
        event.tick = tick_;
        if (status == kMeta) {
            quint8 type;
            qint64 size;
            const char* data;
            if (!byte(type) || !number(size) || !take(size, data))
                return finish(last_);
            if (type == kEndOfTrack)
                return finish(tick_);
            if (type != kTempo || size != 3 || fixedTempo_)
                continue;
            event.tempo = (quint32(quint8(data[0])) << 16) | (quint32(quint8(data[1])) << 8) |
                          quint8(data[2]);
            // A tempo of nothing would play the whole piece at once.
            if (!event.tempo)
                continue;
            event.kind = MidiEvent::Kind::Tempo;
        } else if (status == kSysEx || status == kSysExEscape) {
            qint64 size;
            if (!number(size) || !take(size, event.data))
                return finish(last_);
            // An escape carries bytes of no fixed meaning; only whole messages are kept.
            if (status != kSysEx)
                continue;
            event.kind = MidiEvent::Kind::SysEx;
            event.dataSize = size;
        } else if (status > 0xef) {
            // A message of the wire with no place in a file: it is dropped with the data
            // bytes it has, and the next event follows with its own time as usual.
            const int count = status == 0xf2 ? 2 : status == 0xf1 || status == 0xf3 ? 1 : 0;
            quint8 data;
            for (int i = 0; i < count && peek(data) && !(data & 0x80); ++i)
                byte(data);
            continue;
        } else {
            running_ = status;
            event.message[0] = char(status);
            event.size = 1 + channelDataBytes(status);
            bool whole = true;
            for (int i = 1; whole && i < event.size; ++i) {
                quint8 data;
                if (!peek(data))
                    return finish(last_);
                // A status byte where data belongs: the message lost a byte and is dropped,
                // and that status byte starts the next event.
                whole = !(data & 0x80);
                if (whole) {
                    byte(data);
                    event.message[i] = char(data);
                }
            }
            if (!whole) {
                timed_ = true;
                continue;
            }
        }
        last_ = tick_;
        return event;
    }
    return {};
}
