/*
 * Collects MIDI events as finished bytes with absolute ticks and serialises them last. The
 * MidiTrack methods only append, so callers may add events in any order; body() sorts a copy and
 * writes the time between neighbours. midiFile() puts each body into a chunk with its length.
 */
#include "midi_writer.h"

#include "byte_buffer.h"

#include <algorithm>
#include <cmath>

namespace {

// Seven bits per byte, highest group first, with the top bit set on all but the last byte: 200
// becomes 0x81 0x48. Five groups cover 32 bits, and the do loop still writes one byte for 0.
void variableLength(QByteArray& out, uint32_t value) {
    char groups[5];
    int n = 0;
    do {
        groups[n++] = char(value & 0x7f);
        value >>= 7;
    } while (value);
    while (n-- > 0)
        out.append(char(groups[n] | (n ? 0x80 : 0)));
}

QByteArray bytesOf(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

QByteArray meta(uint8_t type, const QByteArray& data) {
    QByteArray out = bytesOf({0xff, type});
    variableLength(out, uint32_t(data.size()));
    return out + data;
}

} // namespace

void MidiTrack::add(uint32_t tick, Order order, QByteArray bytes) {
    events_.push_back({tick, order, std::move(bytes)});
}

void MidiTrack::name(const QByteArray& text) {
    add(0, Order::Setting, meta(0x03, text));
}

void MidiTrack::text(uint8_t metaType, const QByteArray& text) {
    add(0, Order::Setting, meta(metaType, text));
}

void MidiTrack::tempo(uint32_t tick, double beatsPerMinute) {
    // Tempo is stored as microseconds per quarter note in three bytes, high byte first; 128 beats
    // per minute gives 468750.
    const uint32_t micros = uint32_t(std::lround(60000000.0 / beatsPerMinute));
    add(tick, Order::Setting,
        meta(0x51, bytesOf({int(micros >> 16), int((micros >> 8) & 0xff), int(micros & 0xff)})));
}

void MidiTrack::timeSignature(uint32_t tick, int numerator, int denominatorPower) {
    // 24 MIDI clocks per metronome click and 8 thirty-second notes per quarter, the usual values.
    add(tick, Order::Setting, meta(0x58, bytesOf({numerator, denominatorPower, 24, 8})));
}

void MidiTrack::keySignature(uint32_t tick, int sharps, bool minor) {
    // Flats are negative counts stored as a signed byte: -1 becomes 0xff.
    add(tick, Order::Setting, meta(0x59, bytesOf({sharps & 0xff, minor ? 1 : 0})));
}

void MidiTrack::program(uint32_t tick, int channel, int number) {
    add(tick, Order::Setting, bytesOf({0xc0 | channel, number}));
}

void MidiTrack::controller(uint32_t tick, int channel, int number, int value) {
    add(tick, Order::Setting, bytesOf({0xb0 | channel, number, value}));
}

void MidiTrack::note(uint32_t tick, uint32_t length, int channel, int key, int velocity) {
    // A note-on with velocity 0 means note-off in MIDI, hence the lower limit of 1.
    add(tick, Order::NoteOn, bytesOf({0x90 | channel, key, std::clamp(velocity, 1, 127)}));
    add(tick + length, Order::NoteOff, bytesOf({0x80 | channel, key, 64}));
}

void MidiTrack::end(uint32_t tick) {
    add(tick, Order::End, meta(0x2f, {}));
}

QByteArray MidiTrack::body() const {
    std::vector<Event> sorted = events_;
    // Stable, so events of equal tick and kind keep the order in which they were added.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    QByteArray out;
    uint32_t now = 0;
    for (const Event& event : sorted) {
        variableLength(out, event.tick - now);
        out.append(event.bytes);
        now = event.tick;
    }
    return out;
}

QByteArray midiFile(int ticksPerQuarter, const std::vector<MidiTrack>& tracks) {
    ByteBuffer out;
    out.fourcc("MThd");
    out.u32be(6);
    out.u16be(1);
    out.u16be(uint16_t(tracks.size()));
    out.u16be(uint16_t(ticksPerQuarter));
    for (const MidiTrack& track : tracks) {
        const QByteArray body = track.body();
        out.fourcc("MTrk");
        out.u32be(uint32_t(body.size()));
        out.append(body);
    }
    return out.bytes();
}
