#pragma once

#include "platform/SoundService.h"

#include <functional>
#include <optional>

// The effects as the windows use them while the audio device still opens on its own thread:
// a request is taken at once and its file name fixed in the current folder of the moment;
// only the newest one is kept, and HandOver gives it to the device, which takes every request
// from then on. A request that waits for its sound's end waits for the device first. Used on
// the user-interface thread.
class PendingEffects final : public SoundService {
public:
    // `needed` is called at every request before the hand-over: the device is wanted now.
    // `awaited` waits until the device is open and handed over.
    PendingEffects(std::function<void()> needed, std::function<void()> awaited);

    void HandOver(SoundService& device);
    void PlaySound(const QString& fileName, int flags) override;

private:
    struct Request {
        QString fileName;
        int flags = 0;
    };

    std::function<void()> needed_;
    std::function<void()> awaited_;
    SoundService* device_ = nullptr;
    std::optional<Request> newest_;
};
