#include "platform/FontFolders.h"

#include <QtGlobal>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fontconfig/fontconfig.h>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <vector>

// The configuration is read on a worker thread that may run before the application object
// exists: no Qt object may be made there, or Qt would take that thread for its main one.

namespace {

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

// Rules of the system's configuration folder that only choose families for one another: the
// reader names its families itself, and each of these rules costs time at every font it loads.
// Kept are the two that resolve the generic families: the platform's default face (Qt asks for
// "Sans Serif") comes through them, and without them it fell to a serif face.
constexpr const char* kFamilyRules[] = {
    "30-metric-aliases.conf", "40-nonlatin.conf",  "45-generic.conf",       "45-latin.conf",
    "48-spacing.conf",        "60-generic.conf",   "65-fonts-persian.conf", "65-nonlatin.conf",
    "69-unifont.conf",        "80-delicious.conf",
};
constexpr const char* kFamilyRulePrefixes[] = {"57-dejavu-", "58-dejavu-", "61-urw-"};

bool choosesFamiliesOnly(const std::string& name) {
    for (const char* rule : kFamilyRules)
        if (name == rule)
            return true;
    for (const char* prefix : kFamilyRulePrefixes)
        if (name.rfind(prefix, 0) == 0)
            return true;
    return false;
}

// The configuration with its rules folder replaced by the folder's files that bear on how a
// font is drawn (hinting, smoothing, the user's own and the local rules), in the folder's order.
std::string withRenderingRulesOnly(std::string text, const std::string& rulesFolder) {
    const std::string folder = "<include ignore_missing=\"yes\">conf.d</include>";
    const size_t at = text.find(folder);
    std::error_code error;
    if (at == std::string::npos || !std::filesystem::is_directory(rulesFolder, error))
        return text;
    std::vector<std::string> names;
    try {
        for (const auto& entry : std::filesystem::directory_iterator(rulesFolder)) {
            const std::string name = entry.path().filename().string();
            if (!name.empty() && std::isdigit(static_cast<unsigned char>(name[0])) &&
                name.size() > 5 && name.compare(name.size() - 5, 5, ".conf") == 0 &&
                !choosesFamiliesOnly(name))
                names.push_back(name);
        }
    } catch (const std::filesystem::filesystem_error&) {
        return text; // an unreadable folder: all of the system's rules, as before
    }
    std::sort(names.begin(), names.end());
    std::string rules;
    for (const std::string& name : names)
        rules += "<include ignore_missing=\"yes\">" + rulesFolder + "/" + name + "</include>";
    return text.replace(at, folder.size(), rules);
}

std::future<FcConfig*> reading;

FcConfig* systemLimitedConfiguration() {
    return LimitedFontConfiguration(SystemFontPlaces());
}

} // namespace

const FontPlaces& SystemFontPlaces() {
    static const FontPlaces places{
        // Debian's fonts-liberation2 (Liberation Sans) and fonts-dejavu-core (DejaVu Sans).
        {"/usr/share/fonts/truetype/liberation2", "/usr/share/fonts/truetype/dejavu"},
        // Asking the library for its configuration file would load that configuration first.
        "/etc/fonts/fonts.conf",
        "/etc/fonts/conf.d",
    };
    return places;
}

FcConfig* LimitedFontConfiguration(const FontPlaces& places) {
    std::string folders;
    for (const std::string& folder : places.fontFolders) {
        std::error_code error;
        if (!std::filesystem::is_directory(folder, error))
            return nullptr;
        folders += "<dir>" + folder + "</dir>";
    }
    std::ifstream file(places.systemConfiguration, std::ios::binary);
    if (!file)
        return nullptr;
    std::ostringstream contents;
    contents << file.rdbuf();
    std::string text = withoutFolders(contents.str());
    const size_t end = text.rfind("</fontconfig>");
    if (end == std::string::npos)
        return nullptr;
    text.insert(end, folders);
    text = withRenderingRulesOnly(text, places.rulesFolder);
    FcConfig* config = FcConfigCreate();
    if (config && !(FcConfigParseAndLoadFromMemory(
                        config, reinterpret_cast<const FcChar8*>(text.c_str()), FcFalse) &&
                    FcConfigBuildFonts(config))) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

void StartLimitingFontFolders() {
    if (!reading.valid())
        reading = std::async(std::launch::async, systemLimitedConfiguration);
}

void LimitFontFolders() {
    static const bool limited = [] {
        FcConfig* config = reading.valid() ? reading.get() : systemLimitedConfiguration();
        if (!config)
            return false;
        FcConfigSetCurrent(config);
        FcConfigDestroy(config);
        return true;
    }();
    Q_UNUSED(limited);
}
