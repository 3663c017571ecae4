#pragma once

#include <fluidsynth/types.h>
#include <memory>

struct Mix_Chunk;

// Owning pointers for the handles of FluidSynth and SDL_mixer, used in the audio library
// alone, which links those libraries; each frees its handle with the library's own function.

struct FluidSettingsDeleter {
    void operator()(fluid_settings_t* settings) const noexcept;
};
struct FluidSynthDeleter {
    void operator()(fluid_synth_t* synth) const noexcept;
};
struct FluidPlayerDeleter {
    void operator()(fluid_player_t* player) const noexcept;
};
struct MixChunkDeleter {
    void operator()(Mix_Chunk* chunk) const noexcept;
};

using UniqueFluidSettings = std::unique_ptr<fluid_settings_t, FluidSettingsDeleter>;
using UniqueFluidSynth = std::unique_ptr<fluid_synth_t, FluidSynthDeleter>;
using UniqueFluidPlayer = std::unique_ptr<fluid_player_t, FluidPlayerDeleter>;
using UniqueMixChunk = std::unique_ptr<Mix_Chunk, MixChunkDeleter>;
