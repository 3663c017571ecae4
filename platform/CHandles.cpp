#include "platform/CHandles.h"

#include <SDL2/SDL_mixer.h>
#include <fluidsynth.h>
#include <zip.h>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

void StdioFileCloser::operator()(std::FILE* file) const noexcept {
    std::fclose(file);
}

void FluidSettingsDeleter::operator()(fluid_settings_t* settings) const noexcept {
    delete_fluid_settings(settings);
}

void FluidSynthDeleter::operator()(fluid_synth_t* synth) const noexcept {
    delete_fluid_synth(synth);
}

void FluidPlayerDeleter::operator()(fluid_player_t* player) const noexcept {
    delete_fluid_player(player);
}

void MixChunkDeleter::operator()(Mix_Chunk* chunk) const noexcept {
    Mix_FreeChunk(chunk);
}

void ZipArchiveDiscarder::operator()(zip* archive) const noexcept {
    zip_discard(archive);
}

void ZipSourceDeleter::operator()(zip_source* source) const noexcept {
    zip_source_free(source);
}

UniqueDescriptor::~UniqueDescriptor() {
    if (descriptor_ >= 0)
#ifdef _WIN32
        _close(descriptor_);
#else
        ::close(descriptor_);
#endif
}
