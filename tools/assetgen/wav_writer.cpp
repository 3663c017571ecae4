/*
 * Builds a complete mono wave file in memory: the RIFF header, a format chunk of 16 bytes and the
 * samples.
 */
#include "wav_writer.h"

#include "byte_buffer.h"

#include <algorithm>
#include <bit>
#include <cmath>

QByteArray waveFile(const std::vector<float>& samples, int sampleRate, WaveSamples format) {
    const bool pcm = format == WaveSamples::Pcm16;
    const uint16_t sampleBytes = pcm ? 2 : 4;
    const uint32_t dataBytes = uint32_t(samples.size() * sampleBytes);
    ByteBuffer out;
    out.fourcc("RIFF");
    // Counts what follows this field: the form type, the format chunk and the data chunk, the
    // chunks with their 8-byte headers. For 1000 PCM samples that is 4 + 24 + 2008 = 2036.
    out.u32le(4 + (8 + 16) + (8 + dataBytes));
    out.fourcc("WAVE");
    out.fourcc("fmt ");
    out.u32le(16);
    out.u16le(pcm ? 1 : 3); // PCM or IEEE floating point
    out.u16le(1);           // mono
    out.u32le(uint32_t(sampleRate));
    out.u32le(uint32_t(sampleRate) * sampleBytes); // bytes per second
    out.u16le(sampleBytes);                        // block align
    out.u16le(sampleBytes * 8);                    // bits per sample
    out.fourcc("data");
    out.u32le(dataBytes);
    for (float s : samples) {
        const float clamped = std::clamp(s, -1.0f, 1.0f);
        // Scaling by 32767 maps -1 to -32767, so both extremes are equally large and neither
        // overflows.
        if (pcm)
            out.u16le(uint16_t(int16_t(std::lround(clamped * 32767.0f))));
        else
            out.u32le(std::bit_cast<uint32_t>(clamped));
    }
    return out.bytes();
}
