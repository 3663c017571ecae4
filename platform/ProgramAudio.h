#pragma once

#include <future>
#include <memory>

class MidiSequencer;
class SoundService;

// The program's audio: one audio device for the whole run, with the sound service and the
// MIDI sequencer on it. Made at start-up by whoever runs the program and owned there; it must
// outlive the windows that play through it. While it lives, TheSoundService and
// TheMidiSequencer reach it. Only one may exist at a time.
//
// The device and the synthesizer take a while to get ready (probing sound systems, loading
// the sound font): that happens on a thread of its own, started by the constructor, while the
// windows are built.
class ProgramAudio {
public:
    ProgramAudio();
    ~ProgramAudio();
    ProgramAudio(const ProgramAudio&) = delete;
    ProgramAudio& operator=(const ProgramAudio&) = delete;

    SoundService& Effects();
    MidiSequencer& Music();

private:
    struct Devices;

    // The one place where the user-interface thread waits for the preparing thread, at the
    // first use of the audio or at the end. Once it has returned, the preparing thread has
    // ended; the device is open, or known to be unusable; the synthesizer is made, or its
    // failure is left for the first open to report. From then on the devices are used from
    // the user-interface thread alone, beside SDL's own audio thread.
    Devices& awaitPreparedDevices();

    std::future<std::unique_ptr<Devices>> preparing_;
    std::unique_ptr<Devices> devices_;
};

// The sound service and the MIDI sequencer of the program's audio, or the doubles installed
// in their place. Using either with neither raises Error.
SoundService& TheSoundService();
MidiSequencer& TheMidiSequencer();

// Put a double in place of the program's own service or device (tests); null gives the
// program's own back.
void InstallSoundService(SoundService* service);
void InstallMidiSequencer(MidiSequencer* sequencer);
