// How soon an effect sounds after its request, through a real sound server: a PulseAudio
// server of the benchmark's own with a null sink, the program's audio device playing to it
// through SDL's pulseaudio driver, and a recorder on the sink's monitor that puts every
// recorded sample on the clock by the server's own latency report. Effects are requested at
// random moments; each one's delay runs from the request to its first sample at the server.
// Reports the median and the longest delay. Usage: bench_effect_latency [requests]
#include "PulseServer.h"
#include "platform/AudioOutput.h"
#include "platform/SdlSoundService.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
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

// A short tone that is loud from its very first sample.
QByteArray click() {
    const int frames = AudioOutput::kSampleRate / 40;
    QByteArray wave;
    QDataStream out(&wave, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + frames * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(AudioOutput::kSampleRate)
        << quint32(AudioOutput::kSampleRate * 2) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(frames * 2);
    for (int i = 0; i < frames; ++i)
        out << qint16(16000 * std::cos(2 * M_PI * 880.0 * i / AudioOutput::kSampleRate));
    return wave;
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
    qint64 quiet = 0;
    for (size_t f = 0; f < samples.size(); ++f) {
        if (std::abs(samples[f]) > 4000 && quiet > 2000)
            found.push_back(qint64(f));
        quiet = std::abs(samples[f]) < 64 ? quiet + 1 : 0;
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
    PulseServer server;
    if (!server.running()) {
        std::fprintf(stderr, "no PulseAudio server could be started\n");
        return 1;
    }
    QTemporaryDir dir;
    const QString effect = dir.filePath("click.wav");
    QFile file(effect);
    file.open(QIODevice::WriteOnly);
    file.write(click());
    file.close();
    qputenv("SDL_AUDIODRIVER", "pulseaudio");
    qputenv("PULSE_SERVER", server.address().toLocal8Bit());
    qputenv("PULSE_SINK", PulseServer::kSink);

    Recorder recorder(server.address());
    if (!recorder.running()) {
        std::fprintf(stderr, "cannot record from the server's monitor\n");
        return 1;
    }
    std::vector<Clock::time_point> asked;
    {
        AudioOutput output;
        if (!output.IsOpen()) {
            std::fprintf(stderr, "the audio device did not open on the server\n");
            return 1;
        }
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
    }
    recorder.stop();

    const std::vector<qint64> starts = onsets(recorder.samples());
    if (starts.size() != asked.size()) {
        std::fprintf(stderr, "%zu requests, %zu sounds heard\n", asked.size(), starts.size());
        return 1;
    }
    std::vector<double> delays;
    for (size_t i = 0; i < starts.size(); ++i)
        delays.push_back(std::chrono::duration<double, std::milli>(
                             atServer(recorder.stamps(), starts[i]) - asked[i])
                             .count());
    std::sort(delays.begin(), delays.end());
    const auto within =
        std::count_if(delays.begin(), delays.end(), [](double d) { return d <= kGoalMs; });
    std::printf("through PulseAudio (null sink, recorded from its monitor), %d-frame buffers\n"
                "effects requested: %zu\nmedian delay:      %.1f ms\nlongest delay:     %.1f ms "
                "(goal: at most %.0f)\nwithin the goal:   %ld of %zu\n",
                AudioOutput::kBufferFrames, delays.size(), delays[delays.size() / 2], delays.back(),
                kGoalMs, long(within), delays.size());
    return 0;
}
