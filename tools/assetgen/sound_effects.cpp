#include "sound_effects.h"

#include "wav_writer.h"
#include "xorshift.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double kRate = kEffectSampleRate;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

using Samples = std::vector<float>;

Samples silence(double seconds) {
    return Samples(size_t(std::lround(seconds * kRate)), 0.0f);
}

double timeOf(size_t i) {
    return double(i) / kRate;
}

// A state-variable band-pass filter whose centre may move from sample to sample.
class BandPass {
public:
    explicit BandPass(double q) : damping_(1.0 / q) {}
    double step(double in, double centreHz) {
        const double f = 2.0 * std::sin(std::numbers::pi * centreHz / kRate);
        low_ += f * band_;
        const double high = in - low_ - damping_ * band_;
        band_ += f * high;
        return band_;
    }

private:
    double damping_;
    double low_ = 0.0;
    double band_ = 0.0;
};

// Short linear fades at both ends, so no effect starts or stops with a click of its own.
void fadeEnds(Samples& s, double inSeconds, double outSeconds) {
    const size_t in = size_t(inSeconds * kRate);
    const size_t out = size_t(outSeconds * kRate);
    for (size_t i = 0; i < in && i < s.size(); ++i)
        s[i] *= float(double(i) / double(in));
    for (size_t i = 0; i < out && i < s.size(); ++i)
        s[s.size() - 1 - i] *= float(double(i) / double(out));
}

void normalise(Samples& s, double peak) {
    float most = 0.0f;
    for (float v : s)
        most = std::max(most, std::abs(v));
    if (most > 0.0f)
        for (float& v : s)
            v = float(v * peak / most);
}

// 1, page turn: a soft swish of filtered noise whose colour rises and falls like a sheet
// sliding over the one below.
Samples pageTurn() {
    Samples s = silence(0.32);
    XorShift noise(0x5a17u);
    BandPass sheet(1.4);
    BandPass body(0.8);
    const double length = timeOf(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        const double x = timeOf(i) / length;
        const double centre = 700.0 + 3200.0 * std::sin(std::numbers::pi * std::pow(x, 0.7));
        const double white = noise.range(-1.0, 1.0);
        const double envelope = std::pow(std::sin(std::numbers::pi * std::pow(x, 0.55)), 2.0);
        s[i] = float(envelope * (sheet.step(white, centre) + 0.35 * body.step(white, 420.0)));
    }
    normalise(s, 0.55);
    fadeEnds(s, 0.004, 0.03);
    return s;
}

// 2, jump: a quick blip that glides upwards by an octave and a half. It swells in over its
// first 15 ms rather than starting at full strength, so it does not bark at the reader.
Samples jump() {
    constexpr double kAttack = 0.015;
    Samples s = silence(0.16);
    const double length = timeOf(s.size());
    double phase = 0.0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = timeOf(i);
        const double freq = 520.0 * std::pow(2.0, 1.5 * t / length);
        phase += kTwoPi * freq / kRate;
        const double tone = std::tanh(2.2 * std::sin(phase)) + 0.25 * std::sin(2.0 * phase);
        const double rise = std::sin(0.5 * std::numbers::pi * std::min(1.0, t / kAttack));
        const double envelope = rise * rise * std::exp(-t / 0.07);
        s[i] = float(envelope * tone);
    }
    normalise(s, 0.7);
    fadeEnds(s, 0.002, 0.02);
    return s;
}

// 3, button click: a dry tick, a bright snap with a little wooden body under it.
Samples click() {
    Samples s = silence(0.12);
    XorShift noise(0xc11cu);
    BandPass snap(2.0);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = timeOf(i);
        const double burst = t < 0.004 ? snap.step(noise.range(-1.0, 1.0), 3400.0) : 0.0;
        const double ring = std::sin(kTwoPi * 2300.0 * t) * std::exp(-t / 0.006);
        const double wood = std::sin(kTwoPi * 640.0 * t) * std::exp(-t / 0.016);
        s[i] = float(burst * 1.6 + 0.6 * ring + 0.5 * wood);
    }
    normalise(s, 0.75);
    fadeEnds(s, 0.0005, 0.03);
    return s;
}

// One struck bell note added into s from a start time.
void addBell(Samples& s, double start, double freq, double gain) {
    struct Partial {
        double ratio, level, decay;
    };
    constexpr Partial partials[] = {
        {1.0, 1.0, 0.20}, {2.0, 0.35, 0.12}, {3.0, 0.12, 0.07}, {4.16, 0.07, 0.05}};
    for (size_t i = size_t(start * kRate); i < s.size(); ++i) {
        const double t = timeOf(i) - start;
        const double attack = std::min(1.0, t / 0.002);
        double v = 0.0;
        for (const Partial& p : partials)
            v += p.level * std::sin(kTwoPi * freq * p.ratio * t) * std::exp(-t / p.decay);
        s[i] += float(gain * attack * v);
    }
}

// 4, list choice: a two-note chime rising a fourth, B5 then E6.
Samples chime() {
    Samples s = silence(0.55);
    addBell(s, 0.0, 987.77, 0.8);
    addBell(s, 0.11, 1318.51, 1.0);
    normalise(s, 0.7);
    fadeEnds(s, 0.002, 0.05);
    return s;
}

} // namespace

QByteArray soundEffect(int n) {
    switch (n) {
    case 1:
        return waveFile(pageTurn(), kEffectSampleRate);
    case 2:
        return waveFile(jump(), kEffectSampleRate);
    case 3:
        return waveFile(click(), kEffectSampleRate);
    default:
        return waveFile(chime(), kEffectSampleRate);
    }
}
