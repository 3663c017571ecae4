#include "platform/EffectVoice.h"

#include "platform/AudioOutput.h"

#include <SDL2/SDL.h>
#include <algorithm>

namespace {

constexpr int kDeviceFrameBytes = AudioOutput::kChannels * 2;
constexpr int kMixBytes = 4096; // device bytes converted at a time, a multiple of a frame

// Signed 16-bit samples in place of unsigned 8-bit ones, with the same values. SDL's
// converter ends a sound with silence of the value 0, which is no silence in unsigned samples
// and would end the sound with a click.
UniqueSdlMemory signedSamples(const Uint8* samples, Uint32 length) {
    UniqueSdlMemory wide(static_cast<Uint8*>(SDL_malloc(size_t(length) * 2)));
    if (!wide)
        return {};
    auto* out = reinterpret_cast<Sint16*>(wide.get());
    for (Uint32 i = 0; i < length; ++i)
        out[i] = Sint16((int(samples[i]) - 128) * 256);
    return wide;
}

} // namespace

std::unique_ptr<EffectVoice> EffectVoice::FromWave(const QByteArray& wave, bool loop) {
    SDL_AudioSpec fileFormat;
    Uint8* read = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(wave.constData(), int(wave.size())), 1, &fileFormat,
                        &read, &length))
        return {};
    UniqueSdlMemory samples(read);
    if (fileFormat.format == AUDIO_U8) {
        samples = signedSamples(samples.get(), length);
        fileFormat.format = AUDIO_S16SYS;
        length *= 2;
    }
    const Uint32 frameBytes =
        Uint32(SDL_AUDIO_BITSIZE(fileFormat.format) / 8 * fileFormat.channels);
    length -= length % frameBytes;
    if (!samples || length == 0)
        return {};
    UniqueSdlAudioStream stream(
        SDL_NewAudioStream(fileFormat.format, fileFormat.channels, fileFormat.freq, AUDIO_S16SYS,
                           AudioOutput::kChannels, AudioOutput::kSampleRate));
    if (!stream)
        return {};
    // About a device buffer's time of the file's samples at a time.
    const Uint32 pieceBytes = frameBytes * AudioOutput::kBufferFrames;
    return std::unique_ptr<EffectVoice>(
        new EffectVoice(std::move(samples), length, pieceBytes, std::move(stream), loop));
}

EffectVoice::EffectVoice(UniqueSdlMemory samples, Uint32 length, Uint32 pieceBytes,
                         UniqueSdlAudioStream stream, bool loop)
    : samples_(std::move(samples)), length_(length), pieceBytes_(pieceBytes),
      stream_(std::move(stream)), loop_(loop) {}

void EffectVoice::MixInto(Uint8* buffer, int bytes) {
    Uint8 converted[kMixBytes];
    bytes -= bytes % kDeviceFrameBytes;
    while (bytes > 0 && !ended_) {
        const int wanted = std::min(bytes, kMixBytes);
        feed(wanted);
        const int got = SDL_AudioStreamGet(stream_.get(), converted, wanted);
        if (got <= 0) {
            // A loop that gives no sound at all would otherwise start again for good.
            if (loop_ && mixedThisTime_ > 0)
                startAgain();
            else
                ended_ = true;
            continue;
        }
        SDL_MixAudioFormat(buffer, converted, AUDIO_S16SYS, Uint32(got), SDL_MIX_MAXVOLUME);
        buffer += got;
        bytes -= got;
        mixedThisTime_ += got;
    }
    if (!loop_ && fed_ == length_ && SDL_AudioStreamAvailable(stream_.get()) == 0)
        ended_ = true;
}

void EffectVoice::feed(int bytes) {
    while (fed_ < length_ && SDL_AudioStreamAvailable(stream_.get()) < bytes) {
        const Uint32 piece = std::min(length_ - fed_, pieceBytes_);
        // Samples the converter refuses end the sound where they begin.
        if (SDL_AudioStreamPut(stream_.get(), samples_.get() + fed_, int(piece)) != 0)
            length_ = fed_;
        else
            fed_ += piece;
        if (fed_ == length_)
            SDL_AudioStreamFlush(stream_.get());
    }
}

void EffectVoice::startAgain() {
    SDL_AudioStreamClear(stream_.get());
    fed_ = 0;
    mixedThisTime_ = 0;
}
