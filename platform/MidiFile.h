#pragma once

#include <QByteArray>
#include <optional>

// A piece of music read from a Standard MIDI File.
struct MidiPiece {
    // The piece as a clean Standard MIDI File that any player reads: format 0, the events of
    // all tracks in one, in time order (so that no limit of a player on tracks touches it);
    // time in ticks per quarter note, every channel message with its own status byte, the
    // track ended by its end-of-track event, nothing but the notes, controls, tempo changes and
    // system-exclusive messages that make the sound, and no more of them than the
    // synthesizer can keep up with.
    QByteArray file;
    // The tick of the end of its longest track.
    qint64 length = 0;
    // How long it plays to that tick, with its tempo changes.
    qint64 microseconds = 0;
};

// The most messages the clean file hands the synthesizer at one instant, and on average in a
// second of playing time; what is over is left out (MidiFile.cpp says which). FluidSynth takes
// a few microseconds a message: this keeps it well inside real time, far above what music
// written for people to hear needs.
inline constexpr int kMidiEventBurst = 1000;
inline constexpr int kMidiEventsPerSecond = 10000;

// Reads a Standard MIDI File of format 0, 1 or 2 (also inside a RIFF "RMID" file) as
// well-kept players do, making sense of what is there rather than trusting what the file
// declares: chunks of other kinds are skipped, each track is read as MidiTrackEvents says,
// and no length reaches beyond the bytes there. Time in SMPTE frames becomes ticks of a fixed
// tempo; the tracks of a format 2 file play one after the other. A file whose tracks hold no
// note is a piece of silence. Empty when the bytes are no MIDI file: no "MThd" header, no time
// unit, or no track.
std::optional<MidiPiece> ReadMidiPiece(const QByteArray& bytes);
