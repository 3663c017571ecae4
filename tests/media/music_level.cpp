/*
 * Renders a MIDI piece offline with FluidSynth and measures peak, average power and length from
 * the samples. Settings, synthesizer and player are built in that order, each from the one before;
 * the loop then pulls blocks of samples until the player stops. level is written only on success.
 */
#include "music_level.h"

#include <QFile>
#include <cmath>
#include <fluidsynth.h>
#include <memory>
#include <vector>

namespace {

// The deleters let unique_ptr free FluidSynth's objects. measureMusic declares the pointers so
// that the player goes first, then the synthesizer, then the settings.
struct SettingsDeleter {
    void operator()(fluid_settings_t* s) const { delete_fluid_settings(s); }
};
struct SynthDeleter {
    void operator()(fluid_synth_t* s) const { delete_fluid_synth(s); }
};
struct PlayerDeleter {
    void operator()(fluid_player_t* p) const { delete_fluid_player(p); }
};

double decibels(double amplitude) {
    // Silence has no logarithm and gets -200 as a floor; an amplitude of 0.5 gives about -6 dB.
    return amplitude > 0 ? 20 * std::log10(amplitude) : -200.0;
}

} // namespace

bool measureMusic(const QString& piece, const QString& soundFont, double gain, int sampleRate,
                  MusicLevel* level, QString* error) {
    for (int l = FLUID_PANIC; l < LAST_LOG_LEVEL; ++l)
        fluid_set_log_function(l, nullptr, nullptr);
    std::unique_ptr<fluid_settings_t, SettingsDeleter> settings(new_fluid_settings());
    fluid_settings_setnum(settings.get(), "synth.sample-rate", sampleRate);
    fluid_settings_setnum(settings.get(), "synth.gain", gain);
    // Rendered as fast as it goes, with the piece's own time, not the wall clock's.
    fluid_settings_setstr(settings.get(), "player.timing-source", "sample");
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    std::unique_ptr<fluid_synth_t, SynthDeleter> synth(new_fluid_synth(settings.get()));
    if (!synth) {
        *error = "no synthesizer";
        return false;
    }
    if (fluid_synth_sfload(synth.get(), QFile::encodeName(soundFont).constData(), 1) ==
        FLUID_FAILED) {
        *error = "the sound font " + soundFont + " does not load";
        return false;
    }
    std::unique_ptr<fluid_player_t, PlayerDeleter> player(new_fluid_player(synth.get()));
    if (!player ||
        fluid_player_add(player.get(), QFile::encodeName(piece).constData()) != FLUID_OK ||
        fluid_player_play(player.get()) != FLUID_OK) {
        *error = "the piece " + piece + " does not play";
        return false;
    }

    constexpr int kFrames = 1024;
    // At 44100 samples per second this is 26,460,000 frames, ten minutes.
    const long limit = 600L * sampleRate; // a bound for a piece that never ends
    std::vector<float> left(kFrames), right(kFrames);
    double peak = 0, power = 0;
    long frames = 0;
    while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING && frames < limit) {
        // With the timing source set to samples, this call also moves the player on, so the loop
        // depends on it to end.
        if (fluid_synth_write_float(synth.get(), kFrames, left.data(), 0, 1, right.data(), 0, 1) !=
            FLUID_OK) {
            *error = "the synthesizer stopped rendering";
            return false;
        }
        for (int i = 0; i < kFrames; ++i)
            for (float v : {left[size_t(i)], right[size_t(i)]}) {
                peak = std::max(peak, double(std::abs(v)));
                power += double(v) * v;
            }
        // Whole blocks are counted, so the measured length is a multiple of 1024 frames.
        frames += kFrames;
    }
    if (frames == 0 || frames >= limit) {
        *error = "the piece does not end";
        return false;
    }
    level->peakDb = decibels(peak);
    // Each frame added two samples to power, one per channel, hence the factor 2.
    level->rmsDb = decibels(std::sqrt(power / (2.0 * double(frames))));
    level->seconds = double(frames) / sampleRate;
    return true;
}
