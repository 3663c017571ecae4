// RIFF WAVE files of one channel: 16-bit PCM, or 32-bit floating point. The tests build their
// wave files with it too.
#pragma once

#include <QByteArray>
#include <vector>

enum class WaveSamples { Pcm16, Float32 };

// Samples in [-1, 1]; values outside are clamped.
QByteArray waveFile(const std::vector<float>& samples, int sampleRate,
                    WaveSamples format = WaveSamples::Pcm16);
