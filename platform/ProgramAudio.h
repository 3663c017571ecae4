#pragma once

#include <future>
#include <memory>
#include <thread>

#include <QString>

class AudioDevices;
class QThread;
class MidiSequencer;
class SoundService;

// The program's audio: one audio device for the whole run, with the sound service and the
// MIDI sequencer on it. Made at start-up by whoever runs the program, after the QApplication
// and before the application object, and owned there; it must outlive the windows that play
// through it. While it lives, TheSoundService and TheMidiSequencer reach it. Only one may exist
// at a time.
//
// The devices come from the program's audio plugin, which a thread of their own loads while
// the windows are built; it opens the device (probing sound systems), checks the sound font,
// then makes the synthesizer and loads the font's samples. Without the plugin, or a library
// that it needs, the program is as silent as on a machine without a sound card.
class ProgramAudio {
public:
    ProgramAudio();
    ~ProgramAudio(); // waits for the loading thread
    ProgramAudio(const ProgramAudio&) = delete;
    ProgramAudio& operator=(const ProgramAudio&) = delete;

    // Starts the loading thread, once; the first use of the audio starts it otherwise. Loading
    // dozens of libraries slows every other thread of the program while it lasts, and holds up
    // the start of any new thread: the main window starts it once its own threads run.
    void StartLoading();

    SoundService& Effects();
    MidiSequencer& Music();

private:
    class WaitingMusic;
    enum class Readiness { DeviceOpen, SoundFontLoaded };

    // The one place where the user-interface thread waits for the loading thread: until the
    // device is open or known unusable and the sound font has passed its quick check, or also
    // until the synthesizer is made and the font loaded. From then on what was waited for is
    // used from the user-interface thread, beside SDL's own audio thread.
    AudioDevices& awaitDevices(Readiness readiness);

    std::promise<AudioDevices*> deviceOpen_;
    std::promise<void> soundFontLoaded_;
    std::future<AudioDevices*> madeDevices_;
    std::future<void> loadedSoundFont_;
    QString library_;
    QThread* userInterface_;
    std::thread loading_;
    std::unique_ptr<AudioDevices> devices_;
    std::unique_ptr<WaitingMusic> music_;
};

// The sound service and the MIDI sequencer of the program's audio, or the doubles installed
// in their place. Using either with neither raises Error.
SoundService& TheSoundService();
MidiSequencer& TheMidiSequencer();

// Put a double in place of the program's own service or device (tests); null gives the
// program's own back.
void InstallSoundService(SoundService* service);
void InstallMidiSequencer(MidiSequencer* sequencer);

// Starts loading the audio of the ProgramAudio that lives now, if any (ProgramAudio::StartLoading).
void StartLoadingProgramAudio();
