#pragma once

#include <QtPlugin>
#include <memory>

class MidiSequencer;
class QThread;
class SoundService;

// The program's audio devices: the sound service and the MIDI sequencer on one audio device.
class AudioDevices {
public:
    virtual ~AudioDevices() = default;
    virtual SoundService& Effects() = 0;
    virtual MidiSequencer& Music() = 0;
    // On the thread that made the devices, right after: loads what takes long (the sound
    // font's samples). Until it has returned, the music may only be opened without a file.
    virtual void FinishLoading() = 0;
};

// What the audio plugin offers, which the program loads on its audio thread.
class AudioPlugin {
public:
    virtual ~AudioPlugin() = default;
    // Opens the audio device (SDL's dummy driver when no sound card is usable) and gives the
    // sound font its quick check; the music's notifications go to `userInterface`'s thread.
    // Raises an error when the devices cannot be made at all.
    virtual std::unique_ptr<AudioDevices> MakeDevices(QThread* userInterface) = 0;
};

#define KWARX_AUDIO_PLUGIN_IID "org.example.Kwarx1.AudioPlugin/1.0"
Q_DECLARE_INTERFACE(AudioPlugin, KWARX_AUDIO_PLUGIN_IID)
