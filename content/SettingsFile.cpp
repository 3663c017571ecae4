#include "content/SettingsFile.h"

#include "platform/TextLines.h"

namespace {

// "TRUE" and one byte more, which tells a longer line from it.
constexpr qsizetype kKeptOfALine = 5;

bool isOn(const QByteArray& line) {
    return line == "TRUE";
}

QByteArray word(bool on) {
    return on ? QByteArrayLiteral("TRUE") : QByteArrayLiteral("FALSE");
}

} // namespace

Settings SettingsFromLines(TextLineReader lines) {
    Settings settings;
    settings.music = isOn(lines.ReadLine(kKeptOfALine));
    settings.effects = isOn(lines.ReadLine(kKeptOfALine));
    return settings;
}

Settings SettingsFromText(const QByteArray& text) {
    return SettingsFromLines(TextLineReader(text));
}

QByteArray SettingsText(const Settings& settings) {
    return TextFileBytes({word(settings.music), word(settings.effects)});
}
