#include "platform/EffectsMixer.h"

#include <SDL2/SDL_mixer.h>

EffectsMixer::EffectsMixer() {
    registered_ = Mix_RegisterEffect(MIX_CHANNEL_POST, &EffectsMixer::mix, nullptr, this) != 0;
}

EffectsMixer::~EffectsMixer() {
    // Once it returns, the mixer calls mix() no more.
    if (registered_)
        Mix_UnregisterEffect(MIX_CHANNEL_POST, &EffectsMixer::mix);
}

std::unique_ptr<EffectVoice> EffectsMixer::Replace(std::unique_ptr<EffectVoice> voice,
                                                   const std::function<bool()>& wanted) {
    std::lock_guard lock(lock_);
    if (!wanted())
        return voice;
    voice_.swap(voice);
    return voice;
}

bool EffectsMixer::IsSounding() {
    std::lock_guard lock(lock_);
    return voice_ && !voice_->Ended();
}

void EffectsMixer::mix(int, void* buffer, int bytes, void* self) {
    auto& mixer = *static_cast<EffectsMixer*>(self);
    std::lock_guard lock(mixer.lock_);
    if (mixer.voice_ && !mixer.voice_->Ended())
        mixer.voice_->MixInto(static_cast<Uint8*>(buffer), bytes);
}
