#include "windows/Unit5.h"

#include "components/TMSOfficeCaption.h"
#include "vcl/Fonts.h"

TOpcje::TOpcje() : TForm(QStringLiteral("Opcje")) {
    SetBorderIcons(biSystemMenu);
    SetClientSize(264, 126);
    SetCaption(QStringLiteral("Ustawienia "));
    SetPosition(TPosition::poScreenCenter);
    setFont(MsSansSerifFont(11));

    MSOfficeCaption1 = new TMSOfficeCaption(this, QStringLiteral("MSOfficeCaption1"));
    MSOfficeCaption1->SetCompany({QStringLiteral("Ustawienia"), Qt::white, ArialFont(13, fsBold | fsItalic)});
    MSOfficeCaption1->SetColors(Qt::black, Qt::white, 256);
}
