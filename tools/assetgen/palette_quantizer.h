// Reduction of a true-colour picture to a small palette (median cut, nearest colour).
#pragma once

#include <QImage>
#include <QList>
#include <QRgb>

// A palette of at most maxColours entries for the pictures' colours. Fixed colours come first
// and exactly as given; the pixels that already have one of them are left out of the cut.
// Pixels with alpha below 128 count as transparent: when there are any, one fully
// transparent entry is among the fixed ones.
QList<QRgb> medianCutPalette(const QList<QImage>& pictures, int maxColours,
                             const QList<QRgb>& fixed = {});

// The picture as an 8-bit indexed image over that palette, each pixel its nearest entry.
QImage toIndexed(const QImage& picture, const QList<QRgb>& palette);

// Both in one, for a single picture.
QImage quantized(const QImage& picture, int maxColours, const QList<QRgb>& fixed = {});
