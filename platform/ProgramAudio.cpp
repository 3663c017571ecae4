#include "platform/ProgramAudio.h"

#include "platform/AudioOutput.h"
#include "platform/FluidSynthSequencer.h"
#include "platform/SdlSoundService.h"

#include <QCoreApplication>
#include <QThread>
#include <future>
#include <memory>

namespace {

struct Audio {
    AudioOutput output;
    SdlSoundService effects{output};
    FluidSynthSequencer music{output};
};

Audio* programAudio = nullptr;
// The audio device and the synthesizer take a while to get ready (probing sound systems,
// loading the sound font): that happens on a thread of its own while the windows are built.
std::future<std::unique_ptr<Audio>> preparing;
SoundService* installedSound = nullptr;
MidiSequencer* installedSequencer = nullptr;

std::unique_ptr<Audio> prepareAudio(QThread* userInterface) {
    auto audio = std::make_unique<Audio>();
    audio->music.Prepare(userInterface);
    return audio;
}

void closeAudio() {
    if (preparing.valid())
        preparing.get();
    delete std::exchange(programAudio, nullptr);
}

void closeAtTheEnd() {
    static const bool registered = [] {
        qAddPostRoutine(closeAudio);
        return true;
    }();
    Q_UNUSED(registered);
}

Audio& audio() {
    if (!programAudio) {
        programAudio = preparing.valid() ? preparing.get().release() : new Audio;
        closeAtTheEnd();
    }
    return *programAudio;
}

} // namespace

void OpenProgramAudio() {
    if (programAudio || preparing.valid())
        return;
    preparing =
        std::async(std::launch::async, prepareAudio, QCoreApplication::instance()->thread());
    closeAtTheEnd();
}

SoundService& TheSoundService() {
    return installedSound ? *installedSound : audio().effects;
}

MidiSequencer& TheMidiSequencer() {
    return installedSequencer ? *installedSequencer : audio().music;
}

void InstallSoundService(SoundService* service) {
    installedSound = service;
}

void InstallMidiSequencer(MidiSequencer* sequencer) {
    installedSequencer = sequencer;
}
