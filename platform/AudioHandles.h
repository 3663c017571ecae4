#pragma once

#include <SDL2/SDL_audio.h>
#include <fluidsynth/types.h>
#include <memory>

// Owning pointers for the handles of FluidSynth and SDL, used in the audio library alone, which
// links those libraries; each frees its handle with the library's own function.

struct FluidSettingsDeleter {
    void operator()(fluid_settings_t* settings) const noexcept;
};
struct FluidSynthDeleter {
    void operator()(fluid_synth_t* synth) const noexcept;
};
struct FluidPlayerDeleter {
    void operator()(fluid_player_t* player) const noexcept;
};
struct SdlAudioStreamDeleter {
    void operator()(SDL_AudioStream* stream) const noexcept;
};
// Memory that SDL allocated, such as the samples of a wave it read.
struct SdlMemoryDeleter {
    void operator()(Uint8* memory) const noexcept;
};

using UniqueFluidSettings = std::unique_ptr<fluid_settings_t, FluidSettingsDeleter>;
using UniqueFluidSynth = std::unique_ptr<fluid_synth_t, FluidSynthDeleter>;
using UniqueFluidPlayer = std::unique_ptr<fluid_player_t, FluidPlayerDeleter>;
using UniqueSdlAudioStream = std::unique_ptr<SDL_AudioStream, SdlAudioStreamDeleter>;
using UniqueSdlMemory = std::unique_ptr<Uint8, SdlMemoryDeleter>;
