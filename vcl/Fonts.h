#pragma once

#include <QFont>
#include <QString>

// Fonts by the names the window definitions use; the character height is in pixels.
enum FontStyle { fsNone = 0, fsBold = 1, fsItalic = 2, fsUnderline = 4 };

QFont ArialFont(int height, int styles = fsNone);
// MS Sans Serif was a bitmap face: crisp, never smoothed. On a screen at scale 1 that is Wine's
// free bitmap MS Sans Serif where it is installed, else Liberation Sans drawn unsmoothed and fully
// hinted; scaled above 1, and for the styles the bitmap face lacks, a smoothed vector face.
QFont MsSansSerifFont(int height = 11, int styles = fsNone);
QFont MsSansSerifFontAtScale(qreal scale, int height, int styles = fsNone);

// Maps the families the definitions name to the fonts installed here. The bitmap face is
// registered at the first MS Sans Serif font asked for.
void RegisterFonts();
