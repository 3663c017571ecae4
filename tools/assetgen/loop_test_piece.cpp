/*
 * Builds a tiny two-track MIDI file: a conductor with tempo and meter, and a piano part whose end
 * sets the loop length.
 */
#include "midi_writer.h"
#include "music.h"

QByteArray loopTestPiece() {
    constexpr int kTicksPerQuarter = 480; // at 120 beats per minute: 960 ticks a second
    constexpr uint32_t kSecond = 960;
    MidiTrack conductor;
    conductor.name("loop test");
    conductor.tempo(0, 120.0);
    conductor.timeSignature(0, 4, 2);
    conductor.end(kSecond);

    MidiTrack piano;
    piano.name("Piano");
    piano.program(0, 0, 0);
    const int keys[] = {60, 64, 67, 72};
    // Starts at ticks 0, 240, 480 and 720; the last note ends at 864, before the track does.
    for (int i = 0; i < 4; ++i)
        piano.note(uint32_t(i) * kSecond / 4, 144, 0, keys[i], 100);
    piano.end(kSecond);
    return midiFile(kTicksPerQuarter, {conductor, piano});
}
