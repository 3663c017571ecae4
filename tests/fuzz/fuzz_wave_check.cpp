// The wave check on any bytes: what it lets through, SDL loads without asking for more than
// the samples that are there.
#include "platform/WaveFile.h"

#include <SDL2/SDL.h>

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
    return 0;
}
