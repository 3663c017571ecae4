#pragma once

#include <QByteArray>
#include <QString>

// `text` in the single-byte Windows-1250 code page, one byte per character; a character the
// code page lacks becomes "?".
QByteArray ToCodePage1250(const QString& text);
