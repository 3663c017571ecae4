#include "windows/Unit4.h"

#include "components/TMSOfficeCaption.h"
#include "components/TWavePlayer.h"
#include "vcl/Fonts.h"

TZDJECIE::TZDJECIE() : TForm(QStringLiteral("ZDJECIE")) {
    SetBorderIcons(biSystemMenu);
    SetClientSize(427, 273);
    SetCaption(QStringLiteral("Zdjęcie") + QString(28, QLatin1Char(' ')));
    SetPosition(TPosition::poScreenCenter);
    SetColor(Qt::white);
    setFont(MsSansSerifFont(11));
    SetKeyPreview(true);

    MSOfficeCaption1 = new TMSOfficeCaption(this, QStringLiteral("MSOfficeCaption1"));
    MSOfficeCaption1->SetCompany(
        {QStringLiteral("Zdjęcie"), Qt::white, ArialFont(13, fsBold | fsItalic)});
    MSOfficeCaption1->SetColors(Qt::black, Qt::white, 256);

    WavePlayer1 = new TWavePlayer(this, QStringLiteral("WavePlayer1"));
    WavePlayer1->SetPlayMode(TWavePlayer::TPlayMode::ASync);
}
