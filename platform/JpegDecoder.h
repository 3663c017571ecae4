#pragma once

#include <QImage>
#include <QString>
#include <stop_token>

// Decodes a JPEG file into an 8-bit palette image of its full size: 256 colours chosen for
// the picture (two passes), Floyd-Steinberg dithering, accurate integer DCT, smooth
// upsampling, colour output. Any error, and already the first warning, raises Error with
// the library's own message; a file that cannot be opened raises "Cannot open file <path>",
// one over the budgets below "Picture too large: ...".
QImage DecodeJpegFile(const QString& path);
// The same, ended with an error as soon as `cancel` is asked to stop: for a decoding that
// nobody may wait for any more.
QImage DecodeJpegFileUnlessCancelled(const QString& path, const std::stop_token& cancel);

// What decoding one picture may cost, worked out from its header and its scans before any
// pixel is decoded, so that a file that promises far more than it holds costs nothing. The
// work is its pixels times its scans (every scan of a progressive file is a pass over the
// whole picture): a 48-megapixel camera photo of the usual ten scans, or a small picture of
// hundreds. The memory is what the decoder holds (the coefficients of a progressive file, the
// picture in full colour for the second pass of the colour choice) and the decoded picture:
// that photo's, progressive and subsampled as cameras write it. bench/pictures measures both.
inline constexpr qint64 kJpegWorkBudget = 512LL * 1024 * 1024;
inline constexpr qint64 kJpegMemoryBudget = 400LL * 1024 * 1024;
// The memory that decodings running at once share, in the whole program: a decoding that
// needs more than is left waits until the others end (JpegCost.h).
inline constexpr qint64 kJpegSharedMemory = 160LL * 1024 * 1024;
