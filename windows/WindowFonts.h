#pragma once

#include <QFont>
#include <QString>
#include <vector>

// The fonts the four windows draw with, in the order the main window first needs them, and
// the characters their texts use most; loading them ahead makes no difference to what is drawn.
std::vector<QFont> WindowFonts();
QString WindowFontSample();
