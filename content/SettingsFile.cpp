#include "content/SettingsFile.h"

#include "platform/TextLines.h"

namespace {

bool isOn(const QByteArray& line) {
    return line == "TRUE";
}

QByteArray word(bool on) {
    return on ? QByteArrayLiteral("TRUE") : QByteArrayLiteral("FALSE");
}

} // namespace

Settings SettingsFromText(const QByteArray& text) {
    TextLineReader lines(text);
    Settings settings;
    settings.music = isOn(lines.ReadLine());
    settings.effects = isOn(lines.ReadLine());
    return settings;
}

QByteArray SettingsText(const Settings& settings) {
    return TextFileBytes({word(settings.music), word(settings.effects)});
}
