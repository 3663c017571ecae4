#include "vcl/FontFolders.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <fontconfig/fontconfig.h>

namespace {

// Debian's fonts-liberation2 (Liberation Sans) and fonts-dejavu-core (DejaVu Sans).
constexpr const char* kFolders[] = {
    "/usr/share/fonts/truetype/liberation2",
    "/usr/share/fonts/truetype/dejavu",
};
// Asking the library for its configuration file would load that configuration first.
constexpr char kSystemConfiguration[] = "/etc/fonts/fonts.conf";

// The configuration's text without its <dir> elements, the folders it scans.
QByteArray withoutFolders(QByteArray text) {
    for (qsizetype at = text.indexOf("<dir"); at >= 0; at = text.indexOf("<dir", at)) {
        const char after = text.size() > at + 4 ? text[at + 4] : '\0';
        if (after != '>' && after != ' ') {
            at += 4;
            continue;
        }
        const qsizetype end = text.indexOf("</dir>", at);
        if (end < 0)
            break;
        text.remove(at, end + 6 - at);
    }
    return text;
}

} // namespace

void LimitFontFolders() {
    QByteArray folders;
    for (const char* folder : kFolders) {
        if (!QFileInfo(QString::fromLatin1(folder)).isDir())
            return;
        folders += QByteArray("<dir>") + folder + "</dir>";
    }
    QFile file(QString::fromLatin1(kSystemConfiguration));
    if (!file.open(QIODevice::ReadOnly))
        return;
    QByteArray text = withoutFolders(file.readAll());
    const qsizetype end = text.lastIndexOf("</fontconfig>");
    if (end < 0)
        return;
    text.insert(end, folders);
    FcConfig* config = FcConfigCreate();
    if (!config)
        return;
    if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(text.constData()),
                                       FcFalse) &&
        FcConfigBuildFonts(config))
        FcConfigSetCurrent(config);
    FcConfigDestroy(config);
}
