#include "windows/Unit5.h"

#include "components/Accessibility.h"

#include "audio/BackgroundMusic.h"
#include "audio/PlayEffect.h"
#include "components/TBitCheckBox.h"
#include "components/TMSOfficeCaption.h"
#include "components/TToolbarButton97.h"
#include "components/TWavePlayer.h"
#include "content/AssetTable.h"
#include "content/SettingsFile.h"
#include "content/StoredPictures.h"
#include "platform/AssetFileOpen.h"
#include "platform/WholeFile.h"
#include "vcl/Colors.h"
#include "vcl/Fonts.h"
#include "vcl/Handlers.h"
#include "vcl/TBevel.h"
#include "vcl/TMediaPlayer.h"
#include "vcl/TScreen.h"
#include "windows/Forms.h"
#include "windows/HandCursor.h"
#include "windows/Unit1.h"

#include <QPixmap>

namespace {

TBitCheckBox::Glyphs checkGlyphs() {
    return {StoredPicture(QStringLiteral("check_unchecked.png")),
            StoredPicture(QStringLiteral("check_checked.png")),
            StoredPicture(QStringLiteral("check_grayed.png"))};
}

} // namespace

TOpcje::TOpcje() : TForm(QStringLiteral("Opcje")) {
    SetBorderIcons(biSystemMenu);
    SetClientSize(264, 126);
    SetCaption(QStringLiteral("Ustawienia "));
    SetPosition(TPosition::poScreenCenter);
    SetAccessible(this, QAccessible::Dialog, QStringLiteral("Ustawienia"));
    setFont(MsSansSerifFont(11));

    MSOfficeCaption1 = new TMSOfficeCaption(this, QStringLiteral("MSOfficeCaption1"));
    MSOfficeCaption1->SetCompany(
        {QStringLiteral("Ustawienia"), clWhite, ArialFont(13, fsBold | fsItalic)});
    MSOfficeCaption1->SetColors(clBlack, clWhite, 256);

    Bevel2 =
        new TBevel(Client(), QStringLiteral("Bevel2"), QRect(0, 0, 264, 126), TBevelShape::bsFrame);
    Bevel1 = new TBevel(Client(), QStringLiteral("Bevel1"), QRect(8, 80, 249, 10),
                        TBevelShape::bsBottomLine);

    Muzyka = new TBitCheckBox(Client(), QStringLiteral("Muzyka"),
                              QStringLiteral("Odtwarzaj muzykę w tle"), QRect(56, 16, 137, 17));
    dzwiek = new TBitCheckBox(Client(), QStringLiteral("dzwiek"),
                              QStringLiteral("Odtwarzaj efekty dźwiękowe"), QRect(56, 48, 169, 17));
    for (TBitCheckBox* box : {Muzyka, dzwiek}) {
        box->SetGlyphs(checkGlyphs());
        box->SetChecked(true);
    }
    setTabOrder(Muzyka, dzwiek);
    Muzyka->OnClick = [this] { MuzykaClick(); };

    ToolbarButton972 = new TToolbarButton97(Client(), QStringLiteral("ToolbarButton972"),
                                            QStringLiteral("Akceptuj"), QRect(88, 96, 89, 25));
    ToolbarButton972->setFont(ArialFont(12, fsBold));
    QPalette black = ToolbarButton972->palette();
    black.setColor(QPalette::ButtonText, clBlack);
    ToolbarButton972->setPalette(black);
    ToolbarButton972->SetGlyph(
        QPixmap::fromImage(StoredPicture(QStringLiteral("accept.png"))),
        QPixmap::fromImage(StoredPicture(QStringLiteral("accept_disabled.png"))));
    ConnectHandler(ToolbarButton972, &QAbstractButton::clicked, this,
                   [this] { ToolbarButton972Click(); });
    SetKeyboardExit(ToolbarButton972, QStringLiteral("Escape lub Enter zamyka okno"));

    WavePlayer1 = new TWavePlayer(this, QStringLiteral("WavePlayer1"));
    WavePlayer1->SetPlayMode(TWavePlayer::TPlayMode::ASync);
    // Every effect of the program asks the effects switch of the one options window.
    ConnectEffectsSwitch([] { return Opcje && Opcje->dzwiek->Checked(); });

    OnCreate = [this] { FormCreate(); };
}

void TOpcje::FormCreate() {
    RequireComponents(
        {FORM1, FORM1 ? FORM1->MediaPlayer1 : nullptr, ToolbarButton972, Muzyka, dzwiek});
    FORM1->MediaPlayer1->SetFileName(AssetFile(Asset::Music));
    RegisterHandCursor();
    ToolbarButton972->setCursor(ScreenCursor(crHand));

    const QString settingsFile = AssetFile(Asset::Settings);
    // Only a file is read: a folder, a named pipe or a device of that name counts as none.
    if (!IsRegularFile(settingsFile))
        return;
    // Read as a stream, a little at a time: a huge file costs no memory, and no more time
    // than its first 64 MiB take.
    const Settings read = SettingsFromLines(OpenTextLines(settingsFile, kSettingsScanLimit));
    // Setting the switches changes their look only: no click handler runs.
    Muzyka->SetChecked(read.music);
    dzwiek->SetChecked(read.effects);
}

void TOpcje::MuzykaClick() {
    StartOrCloseMusic(*FORM1->MediaPlayer1, Muzyka->Checked());
}

void TOpcje::ToolbarButton972Click() {
    PlayEffect(WavePlayer1, kButtonEffect);
    Close();
}
