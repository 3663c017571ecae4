#pragma once

#include "content/AssetNames.h"

#include <QString>

// How the asset files are found: every file the program reads or writes beside
// itself. Every consumer asks here; none spells a path of its own.

// The name to hand to the asset's consumer, worked out anew at every call: the program
// directory followed by the asset's name. Two look at the disk: the music falls back to the
// bare name, which the system resolves against the current directory, when no file is there;
// the settings live in the user's configuration folder (UserConfigFolder) for an installed
// copy, which is told by the marker file that its installation puts beside the program.
QString AssetFile(Asset asset);
