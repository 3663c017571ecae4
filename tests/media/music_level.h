// The level of a MIDI piece as the reader plays it: rendered offline by FluidSynth with the
// reader's sound font and gain, measured over both channels.
#pragma once

#include <QString>

struct MusicLevel {
    double peakDb = 0; // the largest sample, dB below full scale
    double rmsDb = 0;  // the average power over the whole piece, dB below full scale
    double seconds = 0;
};

// False with `error` set when the synthesizer, the sound font or the piece cannot be loaded.
bool measureMusic(const QString& piece, const QString& soundFont, double gain, int sampleRate,
                  MusicLevel* level, QString* error);
