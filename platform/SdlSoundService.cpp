#include "platform/SdlSoundService.h"

#include "platform/AudioOutput.h"
#include "platform/WaveFile.h"

#include <QFile>
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

namespace {

constexpr Uint32 kSyncPollMs = 5;

Mix_Chunk* loadWave(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray bytes = file.readAll();
    if (!IsWavePcm(bytes))
        return nullptr;
    // The mixer converts the samples into a buffer of its own.
    return Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.constData(), int(bytes.size())), 1);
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
    Mix_FreeChunk(playing_);
    playing_ = nullptr;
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
    Mix_PlayChannel(AudioOutput::kEffectsChannel, playing_, loop ? -1 : 0);
    if (!(flags & kSoundAsync) && !loop) {
        while (Mix_Playing(AudioOutput::kEffectsChannel))
            SDL_Delay(kSyncPollMs);
    }
}
