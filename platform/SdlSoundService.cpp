#include "platform/SdlSoundService.h"

#include "platform/AssetFileOpen.h"
#include "platform/AssetPath.h"
#include "platform/AudioOutput.h"
#include "platform/Error.h"
#include "platform/WaveFile.h"

#include <SDL2/SDL.h>

namespace {

constexpr Uint32 kSyncPollMs = 5;

// The sound of a wave file, or nothing for a file that cannot be played: missing, no regular
// file, over the ceiling, unreadable or no PCM wave.
std::unique_ptr<EffectVoice> loadWave(const QString& fileName, bool loop) {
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
    return EffectVoice::FromWave(*wave, loop);
}

} // namespace

SdlSoundService::SdlSoundService(AudioOutput& output) {
    if (!output.IsOpen())
        return;
    mixer_.emplace();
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
        mixer_->Replace(nullptr, [] { return true; });
        startUnlessOvertaken(request, loadWave(request.fileName, request.flags & kSoundLoop));
        changed_.notify_all();
    }
}

void SdlSoundService::startUnlessOvertaken(const Request& request,
                                           std::unique_ptr<EffectVoice> sound) {
    // Started under the mixer's lock: a newer request is either seen here, and this one
    // dropped, or taken after it, and it cuts this sound.
    if (sound)
        sound = mixer_->Replace(std::move(sound), [&] { return request.number == requested_; });
    std::lock_guard lock(mutex_);
    if (request.number == requested_)
        handled_ = request.number;
}

void SdlSoundService::waitForTheEndOf(std::uint64_t number) {
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return handled_ >= number || requested_ != number; });
    }
    while (requested_ == number && mixer_->IsSounding())
        SDL_Delay(kSyncPollMs);
}
