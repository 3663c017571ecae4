#include "platform/ProgramAudio.h"

#include "platform/AudioDevices.h"
#include "platform/Error.h"
#include "platform/MidiSequencer.h"
#include "platform/ProgramLibrary.h"
#include "platform/SilentAudio.h"

#include <QCoreApplication>
#include <QThread>

// The sequencer as the windows use it: an open with a file waits until the sound font has
// loaded, so that nothing calls into the synthesizer while it loads.
class ProgramAudio::WaitingMusic final : public MidiSequencer {
public:
    explicit WaitingMusic(ProgramAudio& audio) : audio_(audio) {}

    void Open(const QString& fileName) override {
        if (!fileName.isEmpty())
            audio_.awaitDevices(Readiness::SoundFontLoaded);
        device().Open(fileName);
    }
    void Close() override { device().Close(); }
    qint64 Position() const override { return device().Position(); }
    qint64 Length() const override { return device().Length(); }
    void Rewind() override { device().Rewind(); }
    void Play(Notify notify) override { device().Play(std::move(notify)); }
    void Resume(Notify notify) override { device().Resume(std::move(notify)); }

private:
    MidiSequencer& device() const { return audio_.devices_->Music(); }

    ProgramAudio& audio_;
};

namespace {

// The one that lives now; owned by whoever made it.
ProgramAudio* current = nullptr;
SoundService* installedSound = nullptr;
MidiSequencer* installedSequencer = nullptr;

ProgramAudio& currentAudio() {
    if (!current)
        throw Error(QStringLiteral("The program's audio is not open"));
    return *current;
}

// The audio plugin's devices, or null without the plugin or without a device.
AudioDevices* makeDevices(const QString& library, QThread* userInterface) {
    QString error;
    auto* plugin = qobject_cast<AudioPlugin*>(LoadProgramPlugin(library, error));
    if (!plugin)
        return nullptr;
    try {
        return plugin->MakeDevices(userInterface).release();
    } catch (...) {
        return nullptr; // silent, as on a machine without a sound card
    }
}

} // namespace

ProgramAudio::ProgramAudio()
    : madeDevices_(deviceOpen_.get_future()), loadedSoundFont_(soundFontLoaded_.get_future()) {
    current = this;
    // Found here, before the windows are built, while nothing else reads the program's file.
    library_ = ProgramLibraryFile(AudioLibraryName());
    userInterface_ = QCoreApplication::instance()->thread();
}

void ProgramAudio::StartLoading() {
    if (loading_.joinable())
        return;
    loading_ = std::thread([this, library = library_, userInterface = userInterface_] {
        AudioDevices* devices = makeDevices(library, userInterface);
        deviceOpen_.set_value(devices);
        if (devices)
            devices->FinishLoading();
        soundFontLoaded_.set_value();
    });
}

ProgramAudio::~ProgramAudio() {
    if (loading_.joinable()) {
        awaitDevices(Readiness::SoundFontLoaded);
        loading_.join();
    }
    music_.reset();
    devices_.reset();
    if (current == this)
        current = nullptr;
}

AudioDevices& ProgramAudio::awaitDevices(Readiness readiness) {
    StartLoading();
    if (madeDevices_.valid()) {
        devices_.reset(madeDevices_.get());
        if (!devices_)
            devices_ = std::make_unique<SilentAudioDevices>();
        music_ = std::make_unique<WaitingMusic>(*this);
    }
    if (readiness == Readiness::SoundFontLoaded && loadedSoundFont_.valid())
        loadedSoundFont_.get();
    return *devices_;
}

SoundService& ProgramAudio::Effects() {
    return awaitDevices(Readiness::DeviceOpen).Effects();
}

MidiSequencer& ProgramAudio::Music() {
    awaitDevices(Readiness::DeviceOpen);
    return *music_;
}

SoundService& TheSoundService() {
    return installedSound ? *installedSound : currentAudio().Effects();
}

MidiSequencer& TheMidiSequencer() {
    return installedSequencer ? *installedSequencer : currentAudio().Music();
}

void InstallSoundService(SoundService* service) {
    installedSound = service;
}

void InstallMidiSequencer(MidiSequencer* sequencer) {
    installedSequencer = sequencer;
}

void StartLoadingProgramAudio() {
    if (current)
        current->StartLoading();
}
