// Standard MIDI Files: tracks of timed events, written as format 1.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <vector>

class MidiTrack {
public:
    void name(const QByteArray& text);
    void text(uint8_t metaType, const QByteArray& text);
    void tempo(uint32_t tick, double beatsPerMinute);
    void timeSignature(uint32_t tick, int numerator, int denominatorPower);
    void keySignature(uint32_t tick, int sharps, bool minor);
    void program(uint32_t tick, int channel, int number);
    void controller(uint32_t tick, int channel, int number, int value);
    // A note-on at tick and its note-off `length` ticks later.
    void note(uint32_t tick, uint32_t length, int channel, int key, int velocity);
    void end(uint32_t tick);

    // The track's events in time order, as the bytes of an "MTrk" body.
    QByteArray body() const;

private:
    // At one tick: note-offs first, then settings, then note-ons, then the end of the track.
    enum class Order { NoteOff, Setting, NoteOn, End };
    struct Event {
        uint32_t tick;
        Order order;
        QByteArray bytes;
    };
    void add(uint32_t tick, Order order, QByteArray bytes);
    std::vector<Event> events_;
};

// Format 1: the first track is the conductor (tempo and meter), the others play.
QByteArray midiFile(int ticksPerQuarter, const std::vector<MidiTrack>& tracks);
