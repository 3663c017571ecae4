#pragma once

#include <QString>
#include <QUrl>
#include <functional>

// Hands a web address to the desktop's default program for it, as the desktop itself would
// open it: never through a shell, so nothing in the text can become a command. Only web and
// mail addresses are handed on; anything else, and a blank text, is dropped. Whether a
// program took it is not reported.
void OpenWithDesktop(const QString& target);

// The address as it is handed on: a bare "www.example.pl" is taken as a web address.
// Empty when the target is blank or of a kind that is not handed on.
QUrl DesktopAddress(const QString& target);

// Put a double in place of the desktop (tests); null gives the desktop back.
using UrlOpener = std::function<void(const QUrl&)>;
void InstallUrlOpener(UrlOpener opener);
