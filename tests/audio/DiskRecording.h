#pragma once

#include "tools/assetgen/wav_writer.h"

#include "platform/AudioOutput.h"
#include "platform/FluidSynthSequencer.h"
#include "platform/SdlSoundService.h"

#include <QTemporaryDir>
#include <memory>
#include <vector>

// The program's audio device on SDL's disk driver, which writes everything it plays into a
// file; with the effects and the sequencer on it. By default the driver writes as fast as
// it can, for tests of what is played; a test of when something is played, measured against
// what the test does meanwhile, keeps the pace of a real device.
class DiskRecording {
public:
    enum class Pace { AsFastAsItGoes, RealTime };
    explicit DiskRecording(Pace pace = Pace::AsFastAsItGoes);
    ~DiskRecording();

    AudioOutput& output() { return *output_; }
    SdlSoundService& effects();
    FluidSynthSequencer& sequencer();

    // Frames written so far, and as seconds.
    qint64 frames() const;
    double seconds() const;
    // Waits (running the event loop) until at least `seconds` of sound have been written.
    bool waitFor(double seconds) const;
    // Closes the device and returns the left channel of everything it played, in [-1, 1].
    std::vector<float> finish();

private:
    QTemporaryDir dir_;
    QString file_;
    std::unique_ptr<AudioOutput> output_;
    std::unique_ptr<SdlSoundService> effects_;
    std::unique_ptr<FluidSynthSequencer> sequencer_;
};

// A RIFF WAVE file of one channel, 16-bit PCM unless told otherwise: a sine tone.
QByteArray ToneWave(double frequency, double seconds, double amplitude = 0.5,
                    WaveSamples format = WaveSamples::Pcm16);

// Measures on a recording; frames are counted from the start of the recording.
qint64 FramesOf(double seconds);
// The first frame that is not silence, from which on a piece played on a silent device is
// measured; -1 when all is silence.
qint64 FirstSoundingFrame(const std::vector<float>& samples);
// The amplitude of the sine at `frequency` in the frames [from, from + count).
double ToneLevel(const std::vector<float>& samples, qint64 from, qint64 count, double frequency);
double Rms(const std::vector<float>& samples, qint64 from, qint64 count);
// What is left once the best-fitting sine at `frequency` is taken out: everything else.
double RmsBesideTone(const std::vector<float>& samples, qint64 from, qint64 count,
                     double frequency);
// The start of the first window of `window` frames, at or after `from` in steps of a quarter
// window, in which the tone at `frequency` reaches `level`; -1 when there is none.
qint64 FirstFrameWithTone(const std::vector<float>& samples, qint64 from, double frequency,
                          double level, qint64 window = 512);
// Every start of the tone: the windows, as above, where it reaches `level` after having
// fallen under a quarter of it.
std::vector<qint64> ToneStarts(const std::vector<float>& samples, double frequency, double level,
                               qint64 window);
