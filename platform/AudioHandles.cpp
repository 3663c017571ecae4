// The deleters of the audio libraries' handles: built into the audio plugin, which alone
// links those libraries.
#include "platform/AudioHandles.h"

#include <SDL2/SDL.h>
#include <fluidsynth.h>

void FluidSettingsDeleter::operator()(fluid_settings_t* settings) const noexcept {
    delete_fluid_settings(settings);
}

void FluidSynthDeleter::operator()(fluid_synth_t* synth) const noexcept {
    delete_fluid_synth(synth);
}

void FluidPlayerDeleter::operator()(fluid_player_t* player) const noexcept {
    delete_fluid_player(player);
}

void SdlAudioStreamDeleter::operator()(SDL_AudioStream* stream) const noexcept {
    SDL_FreeAudioStream(stream);
}

void SdlMemoryDeleter::operator()(Uint8* memory) const noexcept {
    SDL_free(memory);
}
