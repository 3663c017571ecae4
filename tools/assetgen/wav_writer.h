// RIFF WAVE files: 16-bit PCM, one channel.
#pragma once

#include <QByteArray>
#include <vector>

// Samples in [-1, 1]; values outside are clamped.
QByteArray waveFile(const std::vector<float>& samples, int sampleRate);
