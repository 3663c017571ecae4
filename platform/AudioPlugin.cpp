// The audio plugin, which the program loads on its audio thread.
#include "platform/AudioDevices.h"
#include "platform/AudioOutput.h"
#include "platform/FluidSynthSequencer.h"
#include "platform/MusicOrSilence.h"
#include "platform/SdlSoundService.h"

#include <QObject>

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

class SdlAudioPlugin final : public QObject, public AudioPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KWARX_AUDIO_PLUGIN_IID)
    Q_INTERFACES(AudioPlugin)
public:
    std::unique_ptr<AudioDevices> MakeDevices(QThread* userInterface) override {
        return std::make_unique<SdlAudioDevices>(userInterface);
    }
};

#include "AudioPlugin.moc"
