#pragma once

#include <QFont>

// Fonts by the names the window definitions use; the character height is in pixels.
enum FontStyle { fsNone = 0, fsBold = 1, fsItalic = 2, fsUnderline = 4 };

QFont ArialFont(int height, int styles = fsNone);
QFont MsSansSerifFont(int height = 11, int styles = fsNone);

// Maps the definitions' font families to the fonts installed on this system.
void RegisterFontSubstitutes();
