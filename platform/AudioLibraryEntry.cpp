// The entry point of the audio library, which the program loads on its audio thread.
#include "platform/AudioDevices.h"
#include "platform/AudioOutput.h"
#include "platform/FluidSynthSequencer.h"
#include "platform/MusicOrSilence.h"
#include "platform/SdlSoundService.h"

namespace {

class SdlAudioDevices final : public AudioDevices {
public:
    explicit SdlAudioDevices(QThread* userInterface) { music_.Prepare(userInterface); }

    SoundService& Effects() override { return effects_; }
    MidiSequencer& Music() override { return musicOrSilence_; }
    void FinishLoading() override { music_.LoadSoundFont(); }

private:
    // In this order: the device first, and gone last.
    AudioOutput output_;
    SdlSoundService effects_{output_};
    FluidSynthSequencer music_{output_};
    MusicOrSilence musicOrSilence_{music_, [this] { return music_.CanSound(); }};
};

} // namespace

extern "C" AudioDevices* kwarx_make_audio_devices(QThread* userInterface) noexcept {
    try {
        return new SdlAudioDevices(userInterface);
    } catch (...) {
        // No exception crosses a C entry point: no devices, and the program goes on silent.
        return nullptr;
    }
}
