// How soon an effect sounds after its request, through a real sound server: a PulseAudio
// server of the benchmark's own with a null sink, the program's audio device playing to it
// through SDL's pulseaudio driver, and a recorder on the sink's monitor that puts every
// recorded sample on the clock by the server's own latency report. Effects are requested at
// random moments; each one's delay runs from the request to its first sample at the server.
// The delay is split where the mixer makes that sample: from the request until the mixer's
// callback mixes it (the service's own work, then the wait for the device's next buffer), and
// from there to the server (the buffers the device and the server hold). Reports the median,
// mean and longest of each. The effect is a short tone at `rate` (by default the device's own;
// the effects are 22,050 Hz, which the mixer converts).
// Usage: bench_effect_latency [requests] [rate]
#include "PulseServer.h"
#include "platform/AudioOutput.h"
#include "platform/SdlSoundService.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <SDL2/SDL_mixer.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <pulse/simple.h>
#include <random>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kGoalMs = 30;
// Frames per read from the monitor: the grain of the recording's clock.
constexpr int kReadFrames = 128;

constexpr qint16 kLoud = 4000, kQuiet = 64;
constexpr qint64 kQuietBeforeOnset = 2000;

// A short tone at `rate` that is loud from its very first sample.
QByteArray click(int rate) {
    const int frames = rate / 40;
    QByteArray wave;
    QDataStream out(&wave, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + frames * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2)
        << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(frames * 2);
    for (int i = 0; i < frames; ++i)
        out << qint16(16000 * std::cos(2 * M_PI * 880.0 * i / rate));
    return wave;
}

// Finds the first sample of each sound that follows a stretch of silence, one frame at a time.
class OnsetFinder {
public:
    bool isOnset(qint16 sample) {
        const bool onset = std::abs(sample) > kLoud && quiet_ > kQuietBeforeOnset;
        quiet_ = std::abs(sample) < kQuiet ? quiet_ + 1 : 0;
        return onset;
    }

private:
    qint64 quiet_ = 0;
};

// The moment of every buffer the mixer's callback made, and of those that hold an onset.
class MixWatch {
public:
    MixWatch(size_t onsets, size_t buffers) : mixed_(onsets), buffers_(buffers) {
        Mix_SetPostMix(&MixWatch::mixed, this);
    }
    ~MixWatch() { Mix_SetPostMix(nullptr, nullptr); }
    std::vector<Clock::time_point> onsets() const { return upTo(mixed_, onsetCount_); }
    std::vector<Clock::time_point> buffers() const { return upTo(buffers_, bufferCount_); }

private:
    static std::vector<Clock::time_point> upTo(const std::vector<Clock::time_point>& moments,
                                               const std::atomic<size_t>& count) {
        return {moments.begin(), moments.begin() + std::min(count.load(), moments.size())};
    }
    static void record(std::vector<Clock::time_point>& moments, std::atomic<size_t>& count,
                       Clock::time_point now) {
        const size_t n = count++;
        if (n < moments.size())
            moments[n] = now;
    }
    static void mixed(void* self, Uint8* stream, int bytes) {
        auto& watch = *static_cast<MixWatch*>(self);
        const Clock::time_point now = Clock::now();
        record(watch.buffers_, watch.bufferCount_, now);
        const auto* samples = reinterpret_cast<const qint16*>(stream);
        for (int i = 0; i < bytes / 2; i += AudioOutput::kChannels) {
            if (watch.finder_.isOnset(samples[i]))
                record(watch.mixed_, watch.onsetCount_, now);
        }
    }

    OnsetFinder finder_;
    std::vector<Clock::time_point> mixed_, buffers_;
    std::atomic<size_t> onsetCount_{0}, bufferCount_{0};
};

// How many requests were mixed not into the first buffer the mixer made after them, but into
// a later one: those whose service took so long that the buffer went without them.
long missedBuffers(const std::vector<Clock::time_point>& asked,
                   const std::vector<Clock::time_point>& mixed,
                   const std::vector<Clock::time_point>& buffers) {
    long missed = 0;
    for (size_t i = 0; i < asked.size(); ++i) {
        const auto next = std::upper_bound(buffers.begin(), buffers.end(), asked[i]);
        missed += next != buffers.end() && mixed[i] > *next;
    }
    return missed;
}

struct Spread {
    double median, mean, longest;
};

Spread spreadOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    double sum = 0;
    for (double v : values)
        sum += v;
    return {values[values.size() / 2], sum / double(values.size()), values.back()};
}

double millisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The monitor's samples, left channel, each read stamped with the moment at which the sample
// after it was at the server.
class Recorder {
public:
    explicit Recorder(const QString& server) {
        const pa_sample_spec spec{PA_SAMPLE_S16LE, uint32_t(AudioOutput::kSampleRate), 2};
        pa_buffer_attr attributes{};
        attributes.maxlength = uint32_t(-1);
        attributes.fragsize = kReadFrames * 4;
        int error = 0;
        stream_ = pa_simple_new(server.toLocal8Bit().constData(), "bench_effect_latency",
                                PA_STREAM_RECORD, PulseServer::kMonitor, "monitor", &spec, nullptr,
                                &attributes, &error);
        if (stream_)
            thread_ = std::thread([this] { record(); });
    }
    ~Recorder() {
        stop();
        if (stream_)
            pa_simple_free(stream_);
    }
    bool running() const { return stream_ != nullptr; }
    void stop() {
        stopping_ = true;
        if (thread_.joinable())
            thread_.join();
    }

    struct Stamp {
        qint64 frame;         // frames recorded before it
        Clock::time_point at; // when that frame was at the server
    };
    const std::vector<qint16>& samples() const { return samples_; }
    const std::vector<Stamp>& stamps() const { return stamps_; }

private:
    void record() {
        std::vector<qint16> buffer(kReadFrames * 2);
        int error = 0;
        while (!stopping_) {
            if (pa_simple_read(stream_, buffer.data(), buffer.size() * 2, &error) < 0)
                return;
            const Clock::time_point now = Clock::now();
            const pa_usec_t latency = pa_simple_get_latency(stream_, &error);
            for (size_t i = 0; i < buffer.size(); i += 2)
                samples_.push_back(buffer[i]);
            stamps_.push_back({qint64(samples_.size()), now - std::chrono::microseconds(latency)});
        }
    }

    pa_simple* stream_ = nullptr;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    std::vector<qint16> samples_;
    std::vector<Stamp> stamps_;
};

// The first frame of each sound that follows a stretch of silence.
std::vector<qint64> onsets(const std::vector<qint16>& samples) {
    std::vector<qint64> found;
    OnsetFinder finder;
    for (size_t f = 0; f < samples.size(); ++f) {
        if (finder.isOnset(samples[f]))
            found.push_back(qint64(f));
    }
    return found;
}

// When `frame` was at the server, from the stamp of the read that holds it.
Clock::time_point atServer(const std::vector<Recorder::Stamp>& stamps, qint64 frame) {
    const auto read =
        std::lower_bound(stamps.begin(), stamps.end(), frame + 1,
                         [](const Recorder::Stamp& s, qint64 f) { return s.frame < f; });
    const auto& stamp = read == stamps.end() ? stamps.back() : *read;
    const double before = double(stamp.frame - frame) / AudioOutput::kSampleRate;
    return stamp.at -
           std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(before));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int requests = argc > 1 ? std::max(1, atoi(argv[1])) : 100;
    const int rate = argc > 2 ? std::clamp(atoi(argv[2]), 8000, 96000) : AudioOutput::kSampleRate;
    PulseServer server;
    if (!server.running()) {
        std::fprintf(stderr, "no PulseAudio server could be started\n");
        return 1;
    }
    QTemporaryDir dir;
    const QString effect = dir.filePath("click.wav");
    QFile file(effect);
    file.open(QIODevice::WriteOnly);
    file.write(click(rate));
    file.close();
    qputenv("SDL_AUDIODRIVER", "pulseaudio");
    qputenv("PULSE_SERVER", server.address().toLocal8Bit());
    qputenv("PULSE_SINK", PulseServer::kSink);

    Recorder recorder(server.address());
    if (!recorder.running()) {
        std::fprintf(stderr, "cannot record from the server's monitor\n");
        return 1;
    }
    std::vector<Clock::time_point> asked, mixed, buffers;
    {
        AudioOutput output;
        if (!output.IsOpen()) {
            std::fprintf(stderr, "the audio device did not open on the server\n");
            return 1;
        }
        // A buffer at least every 5 ms, for the pauses, the first and the last wait.
        MixWatch watch(size_t(requests) + 1, size_t(requests) * 64 + 1000);
        SdlSoundService effects(output);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        std::mt19937 random(1998);
        std::uniform_int_distribution<int> pause(120, 320);
        for (int i = 0; i < requests; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(pause(random)));
            asked.push_back(Clock::now());
            effects.PlaySound(effect, kSoundAsync);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        mixed = watch.onsets();
        buffers = watch.buffers();
    }
    recorder.stop();

    const std::vector<qint64> starts = onsets(recorder.samples());
    if (starts.size() != asked.size() || mixed.size() != asked.size()) {
        std::fprintf(stderr, "%zu requests, %zu sounds mixed, %zu heard\n", asked.size(),
                     mixed.size(), starts.size());
        return 1;
    }
    std::vector<double> delays, untilMixed, mixedToServer;
    for (size_t i = 0; i < starts.size(); ++i) {
        const Clock::time_point heard = atServer(recorder.stamps(), starts[i]);
        delays.push_back(millisecondsBetween(asked[i], heard));
        untilMixed.push_back(millisecondsBetween(asked[i], mixed[i]));
        mixedToServer.push_back(millisecondsBetween(mixed[i], heard));
    }
    const auto within =
        std::count_if(delays.begin(), delays.end(), [](double d) { return d <= kGoalMs; });
    const Spread all = spreadOf(delays), first = spreadOf(untilMixed),
                 then = spreadOf(mixedToServer);
    std::printf("through PulseAudio (null sink, recorded from its monitor), %d-frame buffers, "
                "effect at %d Hz\n"
                "effects requested: %zu\nmedian delay:      %.1f ms\nlongest delay:     %.1f ms "
                "(goal: at most %.0f)\nwithin the goal:   %ld of %zu\n"
                "                      median   mean   longest (ms)\n"
                "request to server    %6.2f %6.2f %8.2f\n"
                "request to mixed     %6.2f %6.2f %8.2f\n"
                "mixed to server      %6.2f %6.2f %8.2f\n"
                "requests that missed the next buffer: %ld\n",
                AudioOutput::kBufferFrames, rate, delays.size(), all.median, all.longest, kGoalMs,
                long(within), delays.size(), all.median, all.mean, all.longest, first.median,
                first.mean, first.longest, then.median, then.mean, then.longest,
                missedBuffers(asked, mixed, buffers));
    return 0;
}
