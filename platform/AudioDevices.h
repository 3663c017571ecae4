#pragma once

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

// The audio library's plain C entry point, by the name kMakeAudioDevices: opens the audio
// device (SDL's dummy driver when no sound card is usable) and gives the sound font its quick
// check; the music's notifications go to `userInterface`'s thread. Null when the devices
// could not be made at all. The devices are the caller's to delete.
using MakeAudioDevices = AudioDevices* (*)(QThread* userInterface);
inline constexpr char kMakeAudioDevices[] = "kwarx_make_audio_devices";
