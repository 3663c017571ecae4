#include "windows/Unit3.h"

#include "components/TWavePlayer.h"
#include "vcl/Fonts.h"

TREDAKCJA::TREDAKCJA() : TForm(QStringLiteral("REDAKCJA")) {
    SetBorderStyle(TBorderStyle::bsNone);
    SetClientSize(427, 369);
    SetPosition(TPosition::poScreenCenter);
    SetColor(QColor(192, 192, 192));
    setFont(MsSansSerifFont(11));

    WavePlayer1 = new TWavePlayer(this, QStringLiteral("WavePlayer1"));
    WavePlayer1->SetPlayMode(TWavePlayer::TPlayMode::ASync);
}
