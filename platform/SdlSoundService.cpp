#include "platform/SdlSoundService.h"

#include "platform/AssetFileOpen.h"
#include "platform/AudioOutput.h"
#include "platform/Error.h"
#include "platform/WaveFile.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

namespace {

constexpr Uint32 kSyncPollMs = 5;

// The sound of an open wave file, or nothing for a file that cannot be played: over the
// ceiling, unreadable or no PCM wave.
UniqueMixChunk loadWave(OpenedAsset& file) {
    if (file.Size() > kEffectCeiling)
        return {};
    std::optional<QByteArray> wave;
    try {
        wave = PlayableWavePcm(file.Read(kEffectCeiling));
    } catch (const Error&) {
        return {};
    }
    if (!wave)
        return {};
    // The mixer converts the samples into a buffer of its own.
    return UniqueMixChunk(
        Mix_LoadWAV_RW(SDL_RWFromConstMem(wave->constData(), int(wave->size())), 1));
}

} // namespace

SdlSoundService::SdlSoundService(AudioOutput& output, std::size_t keptSounds, std::size_t keptBytes)
    : output_(output), kept_(keptSounds, keptBytes) {}

SdlSoundService::~SdlSoundService() {
    stop();
}

void SdlSoundService::stop() {
    if (!playing_)
        return;
    Mix_HaltChannel(AudioOutput::kEffectsChannel);
    playing_ = nullptr;
    unkept_.reset();
}

// The file is opened at every request, and what was kept serves only the very version of the
// file now there; a missing or damaged file is silence, and nothing is kept of it.
Mix_Chunk* SdlSoundService::soundOf(const QString& fileName) {
    OpenedAsset file = OpenedAsset::Open(fileName);
    if (!file.IsOpen())
        return nullptr;
    if (UniqueMixChunk* kept = kept_.Find(file.Identity()))
        return kept->get();
    UniqueMixChunk loaded = loadWave(file);
    if (!loaded)
        return nullptr;
    const std::size_t bytes = loaded->alen;
    if (kept_.Fits(bytes))
        return kept_.Keep(file.Identity(), std::move(loaded), bytes).get();
    unkept_ = std::move(loaded);
    return unkept_.get();
}

void SdlSoundService::PlaySound(const QString& fileName, int flags) {
    if (!output_.IsOpen())
        return;
    // Every request cuts the sound before it, also one that turns out to be silence.
    stop();
    playing_ = soundOf(fileName);
    if (!playing_)
        return;
    const bool loop = flags & kSoundLoop;
    Mix_PlayChannel(AudioOutput::kEffectsChannel, playing_, loop ? -1 : 0);
    if (!(flags & kSoundAsync) && !loop) {
        while (Mix_Playing(AudioOutput::kEffectsChannel))
            SDL_Delay(kSyncPollMs);
    }
}
