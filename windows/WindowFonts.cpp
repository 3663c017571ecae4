#include "windows/WindowFonts.h"

#include "vcl/Fonts.h"

std::vector<QFont> WindowFonts() {
    return {
        ArialFont(13, fsBold | fsItalic), // the caption bar's company
        ArialFont(13, fsBold),            // its program name, the section and action buttons
        ArialFont(16, fsBold | fsUnderline),
        ArialFont(12, fsBold),
        MsSansSerifFont(11), // the window's own font: text boxes, links, tips
        ArialFont(11, fsBold),
        ArialFont(12, fsBold | fsItalic),
        ArialFont(13, fsItalic),
        MsSansSerifFont(11, fsUnderline),
        ArialFont(27, fsBold | fsItalic), // the credits
        ArialFont(11),
    };
}

QString WindowFontSample() {
    return QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
                          " .,:;-!?()\"'/#ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
}
