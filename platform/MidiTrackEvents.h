#pragma once

#include <QtGlobal>
#include <optional>

// The events of one track of a Standard MIDI File, read one at a time as well-kept players read
// them: running status holds across meta and system-exclusive events, a track that ends early
// ends at its last whole event, a message that has no place inside a track (the status bytes
// F1 to FE but F7) is skipped with its data bytes, data with no status before it is skipped up
// to the next status byte, a message cut short by a status byte is dropped, and no length
// reaches beyond the bytes there. Only what makes the sound comes out: channel messages,
// tempo changes and whole system-exclusive messages.
struct MidiEvent {
    enum class Kind { Channel, SysEx, Tempo };
    Kind kind = Kind::Channel;
    qint64 tick = 0;
    // A channel message: status and data bytes.
    char message[3] = {};
    int size = 0;
    // A system-exclusive message: the bytes after F0, inside the track's bytes.
    const char* data = nullptr;
    qint64 dataSize = 0;
    // A tempo change, in microseconds per quarter note.
    quint32 tempo = 0;
};

class MidiTrackEvents {
public:
    // The track's bytes, which must outlive this; its time starts at `start`. Tempo changes
    // are left out where the time unit fixes the tempo.
    MidiTrackEvents(const char* data, qsizetype size, qint64 start, bool fixedTempo);

    // The next event, or nothing at the end of the track.
    std::optional<MidiEvent> Next();
    // Where the track ends: its end-of-track event, or its last event when that comes later or
    // there is none. Known once Next has returned nothing.
    qint64 End() const { return end_; }

private:
    bool byte(quint8& value);
    bool peek(quint8& value) const;
    bool take(qint64 count, const char*& bytes);
    bool number(qint64& value);
    void skipToStatus();
    std::optional<MidiEvent> finish(qint64 end);

    const char* at_;
    const char* endOfBytes_;
    const bool fixedTempo_;
    qint64 tick_;
    qint64 last_;
    qint64 end_ = 0;
    quint8 running_ = 0;
    bool timed_ = false; // the next byte is a status byte that already has its time
    bool done_ = false;
};
