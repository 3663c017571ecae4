#pragma once

#include <QByteArray>
#include <optional>

// A piece of music read from a Standard MIDI File.
struct MidiPiece {
    // The piece as a clean Standard MIDI File of format 1 that any player reads: time in
    // ticks per quarter note, every channel message with its own status byte, each track
    // ended by its end-of-track event, nothing but the notes, controls, tempo changes and
    // system-exclusive messages that make the sound.
    QByteArray file;
    // The tick of the end of its longest track.
    qint64 length = 0;
    // How long it plays to that tick, with its tempo changes.
    qint64 microseconds = 0;
};

// Reads a Standard MIDI File of format 0, 1 or 2 (also inside a RIFF "RMID" file) as
// well-kept players do, making sense of what is there rather than trusting what the file
// declares: chunks of other kinds are skipped, running status holds across meta and
// system-exclusive events, a track that ends early ends at its last whole event, a message
// that has no place inside a track (the status bytes F1 to FE but F7) is skipped with its data
// bytes, data with no status before it is skipped up to the next status byte, a message cut
// short by a status byte is dropped, and no length reaches beyond the bytes there. Time in SMPTE
// frames becomes ticks of a fixed tempo; the tracks of a format 2 file play one after the other.
// Empty when the bytes make no sense as music at all: no "MThd" header, no time unit, or not a
// single event in any track.
std::optional<MidiPiece> ReadMidiPiece(const QByteArray& bytes);
