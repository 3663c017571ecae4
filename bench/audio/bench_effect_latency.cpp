// How soon an effect sounds after its request: effects are requested at random moments on
// the program's audio device, recorded by SDL's disk driver, and each one's first sample in
// the recording is put on the clock through the time its buffer was mixed. Reports the
// median and the longest delay. Usage: bench_effect_latency [requests]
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
#include <random>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kGoalMs = 30;

// One buffer as the mixer handed it to the device: when, and the frames before it.
struct Mixed {
    Clock::time_point at;
    qint64 firstFrame;
};

std::vector<Mixed> mixed(100000);
std::atomic<size_t> mixedCount{0};
qint64 framesMixed = 0;

void afterMixing(void*, Uint8*, int bytes) {
    const size_t i = mixedCount.load();
    if (i < mixed.size()) {
        mixed[i] = {Clock::now(), framesMixed};
        mixedCount.store(i + 1);
    }
    framesMixed += bytes / (AudioOutput::kChannels * 2);
}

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

// The first frame of each sound that follows a stretch of silence, in the left channel.
std::vector<qint64> onsets(const QByteArray& raw) {
    std::vector<qint64> found;
    const auto* samples = reinterpret_cast<const qint16*>(raw.constData());
    const qint64 frames = raw.size() / (AudioOutput::kChannels * 2);
    qint64 quiet = 0;
    for (qint64 f = 0; f < frames; ++f) {
        if (std::abs(samples[f * AudioOutput::kChannels]) > 4000 && quiet > 2000)
            found.push_back(f);
        quiet = std::abs(samples[f * AudioOutput::kChannels]) == 0 ? quiet + 1 : 0;
    }
    return found;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int requests = argc > 1 ? std::max(1, atoi(argv[1])) : 100;
    QTemporaryDir dir;
    const QString effect = dir.filePath("click.wav");
    QFile file(effect);
    file.open(QIODevice::WriteOnly);
    file.write(click());
    file.close();
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(dir.filePath("played.raw")));

    std::vector<Clock::time_point> asked;
    {
        AudioOutput output;
        SdlSoundService effects(output);
        Mix_SetPostMix(afterMixing, nullptr);
        std::mt19937 random(1998);
        std::uniform_int_distribution<int> pause(120, 320);
        for (int i = 0; i < requests; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(pause(random)));
            asked.push_back(Clock::now());
            effects.PlaySound(effect, kSoundAsync);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        Mix_SetPostMix(nullptr, nullptr);
    }

    QFile played(dir.filePath("played.raw"));
    played.open(QIODevice::ReadOnly);
    const std::vector<qint64> starts = onsets(played.readAll());
    if (starts.size() != asked.size()) {
        std::fprintf(stderr, "%zu requests, %zu sounds heard\n", asked.size(), starts.size());
        return 1;
    }
    std::vector<double> delays;
    const size_t buffers = mixedCount.load();
    for (size_t i = 0; i < starts.size(); ++i) {
        const auto buffer =
            std::upper_bound(mixed.begin(), mixed.begin() + long(buffers), starts[i],
                             [](qint64 frame, const Mixed& m) { return frame < m.firstFrame; });
        const Mixed& in = *(buffer - 1);
        const double intoBuffer = double(starts[i] - in.firstFrame) / AudioOutput::kSampleRate;
        delays.push_back(std::chrono::duration<double, std::milli>(in.at - asked[i]).count() +
                         intoBuffer * 1000);
    }
    std::sort(delays.begin(), delays.end());
    const auto within =
        std::count_if(delays.begin(), delays.end(), [](double d) { return d <= kGoalMs; });
    std::printf("effects requested: %zu\nmedian delay:      %.1f ms\nlongest delay:     %.1f ms "
                "(goal: at most %.0f)\nwithin the goal:   %ld of %zu\n",
                delays.size(), delays[delays.size() / 2], delays.back(), kGoalMs, long(within),
                delays.size());
    return 0;
}
