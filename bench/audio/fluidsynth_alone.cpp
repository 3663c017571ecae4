// The yardstick for the music's cost: FluidSynth alone renders the piece with the same sound
// font, at the rate and in the buffers of the program's audio device, at the pace of a real
// device, into a file. Usage: bench_fluidsynth_alone <piece> <output> <seconds>
#include "platform/AudioOutput.h"
#include "platform/FluidSynthSequencer.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fluidsynth.h>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 4)
        return 2;
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
        fluid_set_log_function(level, nullptr, nullptr);
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", AudioOutput::kSampleRate);
    fluid_settings_setnum(settings, "synth.gain", FluidSynthSequencer::kGain);
    fluid_synth_t* synth = new_fluid_synth(settings);
    fluid_player_t* player = new_fluid_player(synth);
    if (fluid_synth_sfload(synth, kGeneralMidiSoundFont, 1) == FLUID_FAILED ||
        fluid_player_add(player, argv[1]) != FLUID_OK)
        return 1;
    FILE* output = std::fopen(argv[2], "wb");
    if (!output)
        return 1;
    fluid_player_play(player);

    constexpr int kFrames = AudioOutput::kBufferFrames;
    std::vector<short> buffer(size_t(kFrames * AudioOutput::kChannels));
    const long long period = 1000000000LL * kFrames / AudioOutput::kSampleRate;
    const long long buffers = std::atoll(argv[3]) * AudioOutput::kSampleRate / kFrames;
    timespec next;
    clock_gettime(CLOCK_MONOTONIC, &next);
    for (long long i = 0; i < buffers; ++i) {
        fluid_synth_write_s16(synth, kFrames, buffer.data(), 0, 2, buffer.data(), 1, 2);
        std::fwrite(buffer.data(), sizeof(short), buffer.size(), output);
        next.tv_nsec += period;
        while (next.tv_nsec >= 1000000000L) {
            next.tv_nsec -= 1000000000L;
            ++next.tv_sec;
        }
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr);
    }
    std::fclose(output);
    delete_fluid_player(player);
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return 0;
}
