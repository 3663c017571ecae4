#pragma once

#include "platform/EffectVoice.h"

#include <functional>
#include <memory>
#include <mutex>

// The effects' place in the device's mix: one voice at a time, mixed after the mixer's own
// channels, over the music. Its lock is held to hand a voice over and while the voice mixes
// one buffer, never while the music renders, so a new voice never waits for the music. Made
// once the device is open, gone before it closes.
class EffectsMixer {
public:
    EffectsMixer();
    ~EffectsMixer();
    EffectsMixer(const EffectsMixer&) = delete;
    EffectsMixer& operator=(const EffectsMixer&) = delete;

    // Sounds `voice` (silence when null) in place of the voice sounding, the replaced one cut
    // at once, unless `wanted` (asked under the lock) says no. Returns the voice that lost its
    // place, for the caller to free outside the lock.
    std::unique_ptr<EffectVoice> Replace(std::unique_ptr<EffectVoice> voice,
                                         const std::function<bool()>& wanted);
    bool IsSounding();

private:
    static void mix(int channel, void* buffer, int bytes, void* self);

    std::mutex lock_;
    std::unique_ptr<EffectVoice> voice_;
    bool registered_ = false;
};
