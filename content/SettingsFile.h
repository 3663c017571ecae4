#pragma once

#include "platform/TextLines.h"

#include <QByteArray>

// The two choices the settings file keeps from one run to the next: a line for the music and
// one for the effects, each "TRUE" or "FALSE" ended by CR LF.
struct Settings {
    bool music = true;
    bool effects = true;
};

// The choices the first two lines of a settings file hold: a line is on only when it is
// exactly "TRUE"; anything else, a missing line too, is off. Of each line no more is kept than
// it takes to tell, however long it is.
Settings SettingsFromLines(TextLineReader lines);
// The same for a settings file's bytes.
Settings SettingsFromText(const QByteArray& text);

// The bytes of the settings file for `settings`.
QByteArray SettingsText(const Settings& settings);
