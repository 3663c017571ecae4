#pragma once

#include "platform/EffectsMixer.h"
#include "platform/SoundService.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

class AudioOutput;

// The sound service on the audio device's effects voice (EffectsMixer). A request is taken and
// the call returns at once (or, without kSoundAsync, once its sound has ended): reading the
// file and checking it happen on the service's own thread, so that no caller waits for them,
// and the samples are converted as they are played, so that the first ones wait for no more
// than their own. Each request reads its file anew, the newest request wins (one overtaken
// while its file was read is never heard), and nothing is kept but the sound now playing.
class SdlSoundService : public SoundService {
public:
    explicit SdlSoundService(AudioOutput& output);
    ~SdlSoundService() override;
    SdlSoundService(const SdlSoundService&) = delete;
    SdlSoundService& operator=(const SdlSoundService&) = delete;

    void PlaySound(const QString& fileName, int flags) override;

private:
    struct Request {
        QString fileName; // absolute, or as given when the current folder is unknown
        int flags = 0;
        std::uint64_t number = 0;
    };

    void serve();
    // Starts the request's sound unless a newer request has come meanwhile.
    void startUnlessOvertaken(const Request& request, std::unique_ptr<EffectVoice> sound);
    void waitForTheEndOf(std::uint64_t number);

    std::optional<EffectsMixer> mixer_; // while the device is open

    // Held only to hand a request over, never while the device or the mixer is waited for.
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<Request> pending_;
    std::atomic<std::uint64_t> requested_ = 0; // the number of the newest request
    std::uint64_t handled_ = 0; // the newest request started, or found silent or overtaken
    bool quit_ = false;
    std::thread thread_;
};
