#include "platform/AviClip.h"
#include "platform/AviClipFrames.h"

#include <benchmark/benchmark.h>

namespace {

const QString kClip = QStringLiteral(KWARX_PROGRAM_DIR "/PODST/podst4.cdm");

void openTheClip(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(OpenAviClip(kClip));
}
BENCHMARK(openTheClip)->Unit(benchmark::kMicrosecond);

void showEveryFrame(benchmark::State& state) {
    AviClipFrames frames(OpenAviClip(kClip));
    for (auto _ : state) {
        frames.Rewind();
        while (frames.Advance())
            benchmark::DoNotOptimize(frames.Image().constBits());
    }
}
BENCHMARK(showEveryFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
