#pragma once

class MidiSequencer;
class SoundService;

// The program's audio: one audio device for the whole run, with the sound service and the
// MIDI sequencer on it. Opened at start-up (or at the first use), closed when the
// application object ends.
void OpenProgramAudio();
SoundService& TheSoundService();
MidiSequencer& TheMidiSequencer();

// Put a double in place of the program's own service or device (tests); null gives the
// program's own back.
void InstallSoundService(SoundService* service);
void InstallMidiSequencer(MidiSequencer* sequencer);
