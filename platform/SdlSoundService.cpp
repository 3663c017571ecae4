#include "platform/SdlSoundService.h"

#include "platform/AssetFileOpen.h"
#include "platform/AssetPath.h"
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

SdlSoundService::SdlSoundService(AudioOutput& output) : output_(output) {
    if (output_.IsOpen())
        thread_ = std::thread([this] { serve(); });
}

SdlSoundService::~SdlSoundService() {
    if (thread_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            quit_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }
    if (playing_)
        Mix_HaltChannel(AudioOutput::kEffectsChannel);
    playing_.reset();
}

void SdlSoundService::PlaySound(const QString& fileName, int flags) {
    if (!thread_.joinable())
        return;
    std::uint64_t number;
    {
        std::lock_guard lock(mutex_);
        number = ++requested_;
        // A relative name is found in the current folder of the moment of the request, not of
        // the moment the service's thread gets to it.
        pending_ = Request{InCurrentFolder(fileName), flags, number};
    }
    changed_.notify_all();
    if (!(flags & kSoundAsync) && !(flags & kSoundLoop))
        waitForTheEndOf(number);
}

void SdlSoundService::serve() {
    for (;;) {
        Request request;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return quit_ || pending_; });
            if (quit_)
                return;
            request = std::move(*pending_);
            pending_.reset();
        }
        // Every request cuts the sound before it, also one that turns out to be silence.
        if (playing_) {
            Mix_HaltChannel(AudioOutput::kEffectsChannel);
            playing_.reset();
        }
        startUnlessOvertaken(request, loadWave(request.fileName));
        changed_.notify_all();
    }
}

void SdlSoundService::startUnlessOvertaken(const Request& request, UniqueMixChunk sound) {
    // Started under the lock: a newer request is either seen here, and this one dropped, or
    // taken after it, and it cuts this sound.
    std::lock_guard lock(mutex_);
    if (request.number != requested_)
        return;
    if (sound) {
        const bool loop = request.flags & kSoundLoop;
        Mix_PlayChannel(AudioOutput::kEffectsChannel, sound.get(), loop ? -1 : 0);
        playing_ = std::move(sound);
    }
    handled_ = request.number;
}

void SdlSoundService::waitForTheEndOf(std::uint64_t number) {
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return handled_ >= number || requested_ != number; });
    }
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (requested_ != number || !Mix_Playing(AudioOutput::kEffectsChannel))
                return;
        }
        SDL_Delay(kSyncPollMs);
    }
}
