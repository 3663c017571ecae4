#pragma once

#include <string>
#include <vector>

struct _FcConfig;

// Lets the font system look only in the folders of the faces the program shows (the
// stand-ins for Arial and MS Sans Serif, and the desktop's own face of the standard dialogs),
// under the system's own rules for choosing and rendering faces. Listing every font of the
// desktop costs more than the rest of the splash. Call before the first font is used; where
// a folder or the system's configuration is missing, the system's configuration stays. Only
// the first call of a process has an effect.
void LimitFontFolders();

// Starts reading that configuration on a worker thread, for LimitFontFolders to take: reading
// it costs about as much as the configuration's font folders saved. Call first thing.
void StartLimitingFontFolders();

// Where the font system's files are.
struct FontPlaces {
    std::vector<std::string> fontFolders; // the folders of the program's faces
    std::string systemConfiguration;      // the system's configuration file
    std::string rulesFolder;              // the folder of the rules it includes
};
const FontPlaces& SystemFontPlaces();

// The system's configuration at `places` with the program's font folders in place of its own
// and without the rules that only choose families, its fonts listed; null where a font folder
// or the configuration is missing or cannot be read, and the system's own is to stay. The
// caller destroys it (FcConfigDestroy).
_FcConfig* LimitedFontConfiguration(const FontPlaces& places);
