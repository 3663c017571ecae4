#include "vcl/FontFolders.h"

#include <QtGlobal>
#include <filesystem>
#include <fontconfig/fontconfig.h>
#include <fstream>
#include <future>
#include <sstream>
#include <string>

// The configuration is read on a worker thread that may run before the application object
// exists: no Qt object may be made there, or Qt would take that thread for its main one.

namespace {

// Debian's fonts-liberation2 (Liberation Sans) and fonts-dejavu-core (DejaVu Sans).
constexpr const char* kFolders[] = {
    "/usr/share/fonts/truetype/liberation2",
    "/usr/share/fonts/truetype/dejavu",
};
// Asking the library for its configuration file would load that configuration first.
constexpr char kSystemConfiguration[] = "/etc/fonts/fonts.conf";

// The configuration's text without its <dir> elements, the folders it scans.
std::string withoutFolders(std::string text) {
    for (size_t at = text.find("<dir"); at != std::string::npos; at = text.find("<dir", at)) {
        const char after = at + 4 < text.size() ? text[at + 4] : '\0';
        if (after != '>' && after != ' ') {
            at += 4;
            continue;
        }
        const size_t end = text.find("</dir>", at);
        if (end == std::string::npos)
            break;
        text.erase(at, end + 6 - at);
    }
    return text;
}

// The system's configuration with the program's folders, its font caches loaded; null where
// the system's own configuration is to stay.
FcConfig* limitedConfiguration() {
    std::string folders;
    for (const char* folder : kFolders) {
        std::error_code error;
        if (!std::filesystem::is_directory(folder, error))
            return nullptr;
        folders += std::string("<dir>") + folder + "</dir>";
    }
    std::ifstream file(kSystemConfiguration, std::ios::binary);
    if (!file)
        return nullptr;
    std::ostringstream contents;
    contents << file.rdbuf();
    std::string text = withoutFolders(contents.str());
    const size_t end = text.rfind("</fontconfig>");
    if (end == std::string::npos)
        return nullptr;
    text.insert(end, folders);
    FcConfig* config = FcConfigCreate();
    if (config && !(FcConfigParseAndLoadFromMemory(
                        config, reinterpret_cast<const FcChar8*>(text.c_str()), FcFalse) &&
                    FcConfigBuildFonts(config))) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

std::future<FcConfig*> reading;

} // namespace

void StartLimitingFontFolders() {
    if (!reading.valid())
        reading = std::async(std::launch::async, limitedConfiguration);
}

void LimitFontFolders() {
    static const bool limited = [] {
        FcConfig* config = reading.valid() ? reading.get() : limitedConfiguration();
        if (!config)
            return false;
        FcConfigSetCurrent(config);
        FcConfigDestroy(config);
        return true;
    }();
    Q_UNUSED(limited);
}
