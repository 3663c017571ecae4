// The settings file on any bytes: read as the options window reads it, never failing on its
// content.
#include "MemoryFile.h"
#include "content/SettingsFile.h"
#include "platform/AssetFileOpen.h"
#include "platform/WholeFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const MemoryFile file(data, size);
    const Settings settings = SettingsFromLines(OpenTextLines(file.path(), kSettingsScanLimit));
    // Read a little at a time or whole, the file says the same.
    const Settings whole =
        SettingsFromText(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (whole.music != settings.music || whole.effects != settings.effects)
        __builtin_trap();
    // What is written back reads the same.
    const Settings again = SettingsFromText(SettingsText(settings));
    if (again.music != settings.music || again.effects != settings.effects)
        __builtin_trap();
    return 0;
}
