#pragma once

#include <QString>

// The information box: caption "Information", the information icon, `text` with a line
// break at each "\n", and one "OK" button that is both the default and the cancel button, so
// Enter, Escape, the button and the close box all close it. It is centred on the screen,
// whatever window opened it, and wraps its text at no more than half the screen's width.
// Application-modal; returns when it is closed. It makes no sound.
void ShowInformation(const QString& text);

// The box's parts, for those who look for them on screen.
inline constexpr char kInformationBoxName[] = "InformationBox";
inline constexpr char kInformationTextName[] = "InformationText";
