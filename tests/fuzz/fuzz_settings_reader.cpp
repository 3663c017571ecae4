// The settings file on any bytes: read as the options window reads it, never failing on its
// content.
#include "MemoryFile.h"
#include "content/SettingsFile.h"
#include "platform/AssetFileOpen.h"
#include "platform/WholeFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const MemoryFile file(data, size);
    const QByteArray start = ReadFileStart(file.path(), kSettingsReadLimit);
    const Settings settings = SettingsFromText(start);
    // What is written back reads the same.
    const Settings again = SettingsFromText(SettingsText(settings));
    if (again.music != settings.music || again.effects != settings.effects)
        __builtin_trap();
    return 0;
}
