#include "platform/SdlSoundService.h"

#include "platform/AssetFileOpen.h"
#include "platform/AudioOutput.h"
#include "platform/Error.h"
#include "platform/WaveFile.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

namespace {

constexpr Uint32 kSyncPollMs = 5;

// The sound of a wave file, or nothing for a file that cannot be played: missing, no regular
// file, over the ceiling, unreadable or no PCM wave.
UniqueMixChunk loadWave(const QString& fileName) {
    OpenedAsset file = OpenedAsset::Open(fileName);
    if (!file.IsOpen() || file.Size() > kEffectCeiling)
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

SdlSoundService::SdlSoundService(AudioOutput& output) : output_(output) {}

SdlSoundService::~SdlSoundService() {
    stop();
}

void SdlSoundService::stop() {
    if (!playing_)
        return;
    Mix_HaltChannel(AudioOutput::kEffectsChannel);
    playing_.reset();
}

void SdlSoundService::PlaySound(const QString& fileName, int flags) {
    if (!output_.IsOpen())
        return;
    // Every request cuts the sound before it, also one that turns out to be silence.
    stop();
    playing_ = loadWave(fileName);
    if (!playing_)
        return;
    const bool loop = flags & kSoundLoop;
    Mix_PlayChannel(AudioOutput::kEffectsChannel, playing_.get(), loop ? -1 : 0);
    if (!(flags & kSoundAsync) && !loop) {
        while (Mix_Playing(AudioOutput::kEffectsChannel))
            SDL_Delay(kSyncPollMs);
    }
}
