#include "platform/ProgramAudio.h"

#include "platform/AudioOutput.h"
#include "platform/FluidSynthSequencer.h"
#include "platform/SdlSoundService.h"

#include <QCoreApplication>

namespace {

struct Audio {
    AudioOutput output;
    SdlSoundService effects{output};
    FluidSynthSequencer music{output};
};

Audio* programAudio = nullptr;
SoundService* installedSound = nullptr;
MidiSequencer* installedSequencer = nullptr;

Audio& audio() {
    if (!programAudio) {
        programAudio = new Audio;
        qAddPostRoutine([] { delete std::exchange(programAudio, nullptr); });
    }
    return *programAudio;
}

} // namespace

void OpenProgramAudio() {
    audio();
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
