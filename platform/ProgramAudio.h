#pragma once

#include <QObject>
#include <future>
#include <memory>
#include <thread>

#include <QString>

class AudioDevices;
class MidiSequencer;
class PendingEffects;
class PendingMusic;
class QThread;
class SoundService;

// The program's audio: one audio device for the whole run, with the sound service and the
// MIDI sequencer on it. Made at start-up by whoever runs the program, after the QApplication
// and before the application object, and owned there; it must outlive the windows that play
// through it. While it lives, TheSoundService and TheMidiSequencer reach it. Only one may exist
// at a time.
//
// The devices come from the program's audio plugin, which a thread of their own loads; it
// opens the device (probing sound systems), checks the sound font, then makes the synthesizer
// and loads the font's samples. Without the plugin, or a library that it needs, the program is
// as silent as on a machine without a sound card. The user-interface thread never waits for
// that: until the device is open the effects, and until the font is loaded the music, take
// their requests and hand them over when it is done (PendingEffects, PendingMusic).
class ProgramAudio {
public:
    ProgramAudio();
    ~ProgramAudio(); // waits for the loading thread
    ProgramAudio(const ProgramAudio&) = delete;
    ProgramAudio& operator=(const ProgramAudio&) = delete;

    // Starts the loading thread, once; the first effect or the first open of a piece starts
    // it otherwise. Loading dozens of libraries slows every other thread of the program while
    // it lasts: the start-up starts it once the main window is on screen.
    void StartLoading();

    SoundService& Effects();
    MidiSequencer& Music();
    // Whether the effects and the music have been handed to the devices, on the user-interface
    // thread's turn after the loading.
    bool HandedOver() const { return handedOver_; }

private:
    enum class Readiness { DeviceOpen, SoundFontLoaded };

    // On the user-interface thread, when the loading thread has come so far (or a request
    // that must wait for it); from then on what was handed over is used from that thread,
    // beside SDL's own audio thread.
    void handOver(Readiness readiness);

    std::promise<AudioDevices*> deviceOpen_;
    std::promise<void> soundFontLoaded_;
    std::future<AudioDevices*> madeDevices_;
    std::future<void> loadedSoundFont_;
    QString library_;
    QThread* userInterface_;
    QObject handOvers_; // the loading thread's news, on the user-interface thread
    std::thread loading_;
    std::unique_ptr<AudioDevices> devices_;
    std::unique_ptr<PendingEffects> effects_;
    std::unique_ptr<PendingMusic> music_;
    bool handedOver_ = false;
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
