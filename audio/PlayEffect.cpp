#include "audio/PlayEffect.h"

#include "components/TWavePlayer.h"
#include "content/AssetTable.h"

namespace {

std::function<bool()>& effectsSwitch() {
    static std::function<bool()> isOn;
    return isOn;
}

} // namespace

void ConnectEffectsSwitch(std::function<bool()> isOn) {
    effectsSwitch() = std::move(isOn);
}

void PlayEffect(TWavePlayer* player, int effect) {
    if (!effectsSwitch() || !effectsSwitch()())
        return;
    player->SetFileName(AssetFile(EffectAsset(effect)));
    player->Play();
}
