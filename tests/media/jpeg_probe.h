// JPEG files as the media tests see them: the markers read by hand.
#pragma once

#include <QByteArray>
#include <QString>

struct JpegHeader {
    bool jfif = false;   // SOI followed by an APP0 "JFIF" segment
    int frameMarker = 0; // 0xC0 baseline, 0xC1 extended, 0xC2 progressive
    int width = 0, height = 0, components = 0;
};

// Walks the segments up to the first frame header. False when there is none.
bool readJpegHeader(const QByteArray& file, JpegHeader* header, QString* error);
