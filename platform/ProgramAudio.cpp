#include "platform/ProgramAudio.h"

#include "platform/AudioDevices.h"
#include "platform/Error.h"
#include "platform/MidiSequencer.h"
#include "platform/PendingEffects.h"
#include "platform/PendingMusic.h"
#include "platform/ProgramLibrary.h"
#include "platform/SilentAudio.h"

#include <QCoreApplication>
#include <QThread>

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
    : madeDevices_(deviceOpen_.get_future()), loadedSoundFont_(soundFontLoaded_.get_future()),
      effects_(std::make_unique<PendingEffects>([this] { StartLoading(); },
                                                [this] { handOver(Readiness::DeviceOpen); })),
      music_(std::make_unique<PendingMusic>([this] { StartLoading(); })) {
    current = this;
    // Found here, before the windows are built, while nothing else reads the program's file.
    library_ = ProgramLibraryFile(AudioLibraryName());
    userInterface_ = QCoreApplication::instance()->thread();
}

void ProgramAudio::StartLoading() {
    if (loading_.joinable())
        return;
    loading_ = std::thread([this, library = library_, userInterface = userInterface_] {
        const auto tell = [this](Readiness readiness) {
            QMetaObject::invokeMethod(
                &handOvers_, [this, readiness] { handOver(readiness); }, Qt::QueuedConnection);
        };
        AudioDevices* devices = makeDevices(library, userInterface);
        deviceOpen_.set_value(devices);
        tell(Readiness::DeviceOpen);
        if (devices)
            devices->FinishLoading();
        soundFontLoaded_.set_value();
        tell(Readiness::SoundFontLoaded);
    });
}

ProgramAudio::~ProgramAudio() {
    const bool loaded = loading_.joinable();
    if (loaded)
        loading_.join();
    music_.reset();
    effects_.reset();
    if (loaded && madeDevices_.valid())
        delete madeDevices_.get(); // never handed over
    devices_.reset();
    if (current == this)
        current = nullptr;
}

void ProgramAudio::handOver(Readiness readiness) {
    StartLoading();
    if (madeDevices_.valid()) {
        devices_.reset(madeDevices_.get());
        if (!devices_)
            devices_ = std::make_unique<SilentAudioDevices>();
        effects_->HandOver(devices_->Effects());
    }
    if (readiness == Readiness::SoundFontLoaded && loadedSoundFont_.valid()) {
        loadedSoundFont_.get();
        music_->HandOver(devices_->Music());
        handedOver_ = true;
    }
}

SoundService& ProgramAudio::Effects() {
    return *effects_;
}

MidiSequencer& ProgramAudio::Music() {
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
