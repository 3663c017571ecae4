#include "vcl/Fonts.h"

#include <QStringList>

namespace {

QFont makeFont(const QString& family, int height, int styles) {
    QFont font(family);
    font.setPixelSize(height);
    font.setBold(styles & fsBold);
    font.setItalic(styles & fsItalic);
    font.setUnderline(styles & fsUnderline);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace

QFont ArialFont(int height, int styles) {
    return makeFont(QStringLiteral("Arial"), height, styles);
}

QFont MsSansSerifFont(int height, int styles) {
    return makeFont(QStringLiteral("MS Sans Serif"), height, styles);
}

void RegisterFontSubstitutes() {
    // Liberation Sans is metric-compatible with Arial and stands in for MS Sans Serif too.
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               QStringList{QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(
        QStringLiteral("MS Sans Serif"),
        QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}
