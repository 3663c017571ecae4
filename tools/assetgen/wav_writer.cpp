#include "wav_writer.h"

#include "byte_buffer.h"

#include <algorithm>
#include <cmath>

QByteArray waveFile(const std::vector<float>& samples, int sampleRate) {
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    ByteBuffer out;
    out.fourcc("RIFF");
    out.u32le(4 + (8 + 16) + (8 + dataBytes));
    out.fourcc("WAVE");
    out.fourcc("fmt ");
    out.u32le(16);
    out.u16le(1); // PCM
    out.u16le(1); // mono
    out.u32le(uint32_t(sampleRate));
    out.u32le(uint32_t(sampleRate) * 2); // bytes per second
    out.u16le(2);                        // block align
    out.u16le(16);                       // bits per sample
    out.fourcc("data");
    out.u32le(dataBytes);
    for (float s : samples) {
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        out.u16le(uint16_t(int16_t(v)));
    }
    return out.bytes();
}
