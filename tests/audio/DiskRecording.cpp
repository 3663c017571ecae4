#include "DiskRecording.h"

#include "../support/TestFiles.h"

#include <QDataStream>
#include <QFileInfo>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int kBytesPerFrame = AudioOutput::kChannels * 2;
constexpr int kWaitMs = 30000;

} // namespace

DiskRecording::DiskRecording(Pace pace) : file_(dir_.filePath(QStringLiteral("played.raw"))) {
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(file_));
    // The driver waits this many milliseconds after each buffer; unset, a buffer's length.
    if (pace == Pace::AsFastAsItGoes)
        qputenv("SDL_DISKAUDIODELAY", "0");
    else
        qunsetenv("SDL_DISKAUDIODELAY");
    output_ = std::make_unique<AudioOutput>();
}

DiskRecording::~DiskRecording() {
    finish();
}

SdlSoundService& DiskRecording::effects() {
    if (!effects_)
        effects_ = std::make_unique<SdlSoundService>(*output_);
    return *effects_;
}

FluidSynthSequencer& DiskRecording::sequencer() {
    if (!sequencer_)
        sequencer_ = std::make_unique<FluidSynthSequencer>(*output_);
    return *sequencer_;
}

qint64 DiskRecording::frames() const {
    return QFileInfo(file_).size() / kBytesPerFrame;
}

double DiskRecording::seconds() const {
    return double(frames()) / AudioOutput::kSampleRate;
}

bool DiskRecording::waitFor(double seconds) const {
    const qint64 wanted = FramesOf(seconds);
    QDeadlineTimer deadline(kWaitMs);
    while (frames() < wanted && !deadline.hasExpired())
        QTest::qWait(10);
    return frames() >= wanted;
}

std::vector<float> DiskRecording::finish() {
    sequencer_.reset();
    effects_.reset();
    output_.reset();
    std::vector<float> left;
    const QByteArray bytes = ReadFile(file_);
    const auto* samples = reinterpret_cast<const qint16*>(bytes.constData());
    left.reserve(size_t(bytes.size() / kBytesPerFrame));
    for (qsizetype i = 0; i + 1 < bytes.size() / 2; i += AudioOutput::kChannels)
        left.push_back(float(samples[i]) / 32768.0f);
    return left;
}

QByteArray ToneWave(double frequency, double seconds, double amplitude, WaveSamples format) {
    const int rate = AudioOutput::kSampleRate;
    std::vector<float> samples(size_t(FramesOf(seconds)));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] =
            float(amplitude * std::sin(2 * std::numbers::pi * frequency * double(i) / rate));
    return waveFile(samples, rate, format);
}

qint64 FramesOf(double seconds) {
    return qint64(std::llround(seconds * AudioOutput::kSampleRate));
}

qint64 FirstSoundingFrame(const std::vector<float>& samples) {
    const auto sounding = std::find_if(samples.begin(), samples.end(),
                                       [](float sample) { return std::abs(sample) > 1e-4f; });
    return sounding == samples.end() ? -1 : qint64(sounding - samples.begin());
}

namespace {

// The in-phase and quadrature parts of the sine at `frequency` over the frames.
std::pair<double, double> sineParts(const std::vector<float>& samples, qint64 from, qint64 count,
                                    double frequency) {
    double c = 0, s = 0;
    const double step = 2 * std::numbers::pi * frequency / AudioOutput::kSampleRate;
    for (qint64 i = 0; i < count; ++i) {
        c += samples[size_t(from + i)] * std::cos(step * double(from + i));
        s += samples[size_t(from + i)] * std::sin(step * double(from + i));
    }
    return {2 * c / double(count), 2 * s / double(count)};
}

bool inside(const std::vector<float>& samples, qint64 from, qint64 count) {
    return from >= 0 && count > 0 && from + count <= qint64(samples.size());
}

} // namespace

double ToneLevel(const std::vector<float>& samples, qint64 from, qint64 count, double frequency) {
    if (!inside(samples, from, count))
        return 0;
    const auto [c, s] = sineParts(samples, from, count, frequency);
    return std::hypot(c, s);
}

double Rms(const std::vector<float>& samples, qint64 from, qint64 count) {
    if (!inside(samples, from, count))
        return 0;
    double sum = 0;
    for (qint64 i = from; i < from + count; ++i)
        sum += double(samples[size_t(i)]) * samples[size_t(i)];
    return std::sqrt(sum / double(count));
}

double RmsBesideTone(const std::vector<float>& samples, qint64 from, qint64 count,
                     double frequency) {
    if (!inside(samples, from, count))
        return 0;
    const auto [c, s] = sineParts(samples, from, count, frequency);
    const double step = 2 * std::numbers::pi * frequency / AudioOutput::kSampleRate;
    double sum = 0;
    for (qint64 i = from; i < from + count; ++i) {
        const double rest =
            samples[size_t(i)] - c * std::cos(step * double(i)) - s * std::sin(step * double(i));
        sum += rest * rest;
    }
    return std::sqrt(sum / double(count));
}

qint64 FirstFrameWithTone(const std::vector<float>& samples, qint64 from, double frequency,
                          double level, qint64 window) {
    for (qint64 at = std::max<qint64>(from, 0); at + window <= qint64(samples.size());
         at += window / 4) {
        if (ToneLevel(samples, at, window, frequency) >= level)
            return at;
    }
    return -1;
}

std::vector<qint64> ToneStarts(const std::vector<float>& samples, double frequency, double level,
                               qint64 window) {
    std::vector<qint64> starts;
    bool sounding = false;
    for (qint64 at = 0; at + window <= qint64(samples.size()); at += window / 4) {
        const double now = ToneLevel(samples, at, window, frequency);
        if (!sounding && now >= level)
            starts.push_back(at);
        if (now >= level)
            sounding = true;
        else if (now < level / 4)
            sounding = false;
    }
    return starts;
}
