#include "vcl/Fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

namespace {

// Wine's free bitmap face of MS Sans Serif (Debian's fonts-wine). Its strikes are 13, 16 and 20
// pixels from the top to the bottom of a line; asked for characters 11 pixels high, the font
// database picks the nearest, the 13-pixel strike whose characters are 11 pixels high, as
// Windows did.
constexpr char kBitmapFacePath[] = "/usr/share/wine/fonts/ms_sans_serif.ttf";
const QString kBitmapFamily = QStringLiteral("MS Sans Serif");

bool bitmapFaceInstalled() {
    static const bool installed =
        QFontDatabase::applicationFontFamilies(
            QFontDatabase::addApplicationFont(QString::fromLatin1(kBitmapFacePath)))
            .contains(kBitmapFamily);
    return installed;
}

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
    return MsSansSerifFontAtScale(qApp ? qApp->devicePixelRatio() : 1.0, height, styles);
}

QFont MsSansSerifFontAtScale(qreal scale, int height, int styles) {
    if (scale > 1)
        return makeFont(QStringLiteral("Liberation Sans"), height, styles);
    if (!(styles & (fsBold | fsItalic)) && bitmapFaceInstalled()) {
        QFont font = makeFont(kBitmapFamily, height, styles);
        // Unshaped: the face's ligature table would draw "TM" of "HTML" as one trademark sign.
        font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferBitmap | QFont::PreferNoShaping));
        return font;
    }
    QFont font = makeFont(QStringLiteral("Liberation Sans"), height, styles);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

void RegisterFonts() {
    // The bitmap face is added at the first MS Sans Serif font asked for: the splash needs none.
    // Liberation Sans is metric-compatible with Arial; it also stands in for any character the
    // bitmap MS Sans Serif lacks.
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               QStringList{QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(kBitmapFamily, QStringList{QStringLiteral("Liberation Sans"),
                                                          QStringLiteral("DejaVu Sans")});
}
