// What the media tests need to know of an AVI clip, read with our own code, and a decoder of
// its 8-bit frames (uncompressed or BI_RLE8) to compare clips pixel by pixel.
#pragma once

#include "riff_reader.h"

#include <QList>
#include <QRgb>
#include <vector>

struct AviIndexEntry {
    QByteArray id;
    uint32_t flags;
    uint32_t offset; // from the "movi" list type
    uint32_t size;
};

struct AviProbe {
    uint32_t totalFrames = 0, streams = 0, width = 0, height = 0, microsPerFrame = 0;
    int streamLists = 0;
    QByteArray streamType, handler;
    uint32_t streamLength = 0;
    // The stream format, a BITMAPINFOHEADER with its colour table.
    uint32_t formatSize = 0, bitCount = 0, compression = 0, colourCount = 0;
    int32_t bitmapWidth = 0, bitmapHeight = 0;
    QList<QRgb> palette;
    std::vector<RiffChunk> frames; // the movi list's chunks, in order
    qsizetype moviTypeOffset = 0;  // file offset of the list type "movi"
    std::vector<AviIndexEntry> index;
};

bool probeAvi(const QByteArray& file, AviProbe* clip, QString* error);

// Decodes one frame to width × height palette indices, top row first.
bool decodeFrame(const AviProbe& clip, const QByteArray& frame, std::vector<uint8_t>* pixels,
                 QString* error);
