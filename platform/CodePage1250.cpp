#include "platform/CodePage1250.h"

#include <QStringEncoder>

QByteArray ToCodePage1250(const QString& text) {
    QStringEncoder encoder("windows-1250");
    return encoder.encode(text);
}
