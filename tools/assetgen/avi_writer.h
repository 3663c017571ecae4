// Silent RIFF AVI clips of 8-bit palette frames: one video stream, an index, no sound.
#pragma once

#include <QByteArray>
#include <QList>
#include <QRgb>
#include <cstdint>
#include <vector>

struct PaletteClip {
    int width = 0;
    int height = 0;
    int framesPerSecond = 12;
    QList<QRgb> palette;                      // at most 256 entries
    std::vector<std::vector<uint8_t>> frames; // width × height indices each, top row first
};

enum class AviFrames { Uncompressed, Rle8 };

QByteArray aviFile(const PaletteClip& clip, AviFrames kind);
