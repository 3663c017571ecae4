#pragma once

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
