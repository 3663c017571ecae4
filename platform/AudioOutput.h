#pragma once

#include <QString>

// The audio device: SDL's audio with SDL_mixer on it, 16-bit stereo at kSampleRate, the music
// stream for a synthesizer and the effects mixed over it (EffectsMixer), none of the mixer's
// own channels. With no usable device it opens on SDL's dummy driver instead, silently. Only
// one may exist at a time.
class AudioOutput {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;
    // Frames per buffer: the longest an effect waits before it starts sounding. 512 frames
    // (11.6 ms) bring an effect to the sound server within 30 ms of its request.
    static constexpr int kBufferFrames = 512;

    AudioOutput();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // False only when not even the dummy driver could be opened.
    bool IsOpen() const { return open_; }
    // Why the device is not open.
    const QString& ErrorMessage() const { return error_; }

private:
    bool open_ = false;
    QString error_;
};
