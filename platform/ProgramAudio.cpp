#include "platform/ProgramAudio.h"

#include "platform/AudioOutput.h"
#include "platform/Error.h"
#include "platform/FluidSynthSequencer.h"
#include "platform/SdlSoundService.h"

#include <QCoreApplication>
#include <QThread>

struct ProgramAudio::Devices {
    AudioOutput output;
    SdlSoundService effects{output};
    FluidSynthSequencer music{output};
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

} // namespace

ProgramAudio::ProgramAudio() {
    current = this;
    QThread* userInterface = QCoreApplication::instance()->thread();
    preparing_ = std::async(std::launch::async, [userInterface] {
        auto devices = std::make_unique<Devices>();
        devices->music.Prepare(userInterface);
        return devices;
    });
}

ProgramAudio::~ProgramAudio() {
    awaitPreparedDevices();
    devices_.reset();
    if (current == this)
        current = nullptr;
}

ProgramAudio::Devices& ProgramAudio::awaitPreparedDevices() {
    if (preparing_.valid())
        devices_ = preparing_.get();
    return *devices_;
}

SoundService& ProgramAudio::Effects() {
    return awaitPreparedDevices().effects;
}

MidiSequencer& ProgramAudio::Music() {
    return awaitPreparedDevices().music;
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
