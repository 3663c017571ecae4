// The wave check on any bytes: what it lets through, SDL loads without asking for more than
// the samples that are there, and the effects' voice plays to its end, or plays on as a loop,
// without reading past them.
#include "platform/EffectVoice.h"
#include "platform/WaveFile.h"

#include <SDL2/SDL.h>
#include <vector>

namespace {

// Enough buffers of the device for the end of any short sound, and some rounds of a loop.
constexpr int kBuffers = 64;
constexpr int kBufferBytes = 2048;

void play(const QByteArray& wave, bool loop) {
    const std::unique_ptr<EffectVoice> voice = EffectVoice::FromWave(wave, loop);
    if (!voice)
        return;
    std::vector<Uint8> buffer(kBufferBytes);
    for (int i = 0; i < kBuffers && !voice->Ended(); ++i)
        voice->MixInto(buffer.data(), kBufferBytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<QByteArray> wave = PlayableWavePcm(bytes);
    if (!wave)
        return 0;
    if (wave->size() > bytes.size())
        __builtin_trap();
    SDL_AudioSpec spec;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(SDL_RWFromConstMem(wave->constData(), int(wave->size())), 1, &spec, &samples,
                       &length)) {
        if (length > Uint32(wave->size()))
            __builtin_trap();
        SDL_FreeWAV(samples);
    }
    play(*wave, size % 2 == 1);
    return 0;
}
