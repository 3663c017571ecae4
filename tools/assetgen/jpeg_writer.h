// JFIF files through libjpeg's compression interface.
#pragma once

#include <QByteArray>
#include <QImage>

struct JpegOptions {
    int quality = 88;
    bool greyscale = false;   // one component
    bool progressive = false; // the library's simple progression; otherwise baseline
    bool fullChroma = false;  // no chroma subsampling, for small type in colour
};

QByteArray jpegFile(const QImage& image, const JpegOptions& options);
