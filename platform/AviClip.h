#pragma once

#include <QByteArray>
#include <QList>
#include <QRgb>
#include <QSize>
#include <QString>
#include <vector>

// A silent animation clip read from a RIFF AVI file: one video stream of uncompressed frames
// (bottom-up or top-down rows) of 8-bit palette indices or of 16-, 24- or 32-bit colours, or of
// BI_RLE8 palette frames. The frames stay encoded in the file's
// bytes and are decoded in order by AviClipFrames; reading the clip decodes each of them once
// to make sure all of them can be shown.
struct AviClip {
    enum class Coding { Uncompressed, Rle8 };
    // Where a frame or a palette change lies in `file`.
    struct Event {
        enum class Kind { Frame, PaletteChange };
        Kind kind;
        qsizetype at;
        qsizetype size;
    };

    QByteArray file;
    QSize size;
    Coding coding = Coding::Uncompressed;
    int bitCount = 8; // 8 palette indices; 16, 24 or 32 colours, uncompressed only
    bool topDown = false;
    int frameIntervalUs = 0;
    QList<QRgb> palette;       // always 256 entries; those the file does not give are black (and
                               // unused by frames of colours)
    std::vector<Event> events; // in the order of the file
    int frameCount = 0;
};

// The largest frames a clip may have: far above any screen, and a bound on what one frame
// buffer can cost whatever the file says.
inline constexpr int kMaxClipSide = 16384;
inline constexpr qint64 kMaxClipPixels = 32LL * 1024 * 1024;
// The frame interval is kept between these bounds, so that a nonsense rate neither floods the
// event loop nor freezes the picture.
inline constexpr int kMinFrameIntervalUs = 1000;
inline constexpr int kMaxFrameIntervalUs = 10 * 1000 * 1000;

// Reads a clip from the bytes of a file. A file that is no such clip, or is damaged anywhere,
// raises Error with a message that says what is wrong.
AviClip ReadAviClip(const QByteArray& file);

// Reads the clip file at `path` through the one asset opener: a regular file no larger than
// kClipCeiling, opened without waiting on it. Failures raise Error.
AviClip OpenAviClip(const QString& path);
