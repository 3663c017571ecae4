// The pages of the main window that are not articles: home, intro, tips and links.
#include "windows/Unit1.h"

#include "audio/PlayEffect.h"
#include "components/Accessibility.h"
#include "components/TJPEGImage.h"
#include "components/TSuperBevel.h"
#include "components/TUrlLabel.h"
#include "content/HomeOverview.h"
#include "content/IssueTexts.h"
#include "vcl/Colors.h"
#include "vcl/Fonts.h"
#include "vcl/TComboBox.h"
#include "vcl/TGroupBox.h"
#include "vcl/TLabel.h"
#include "vcl/TNotebook.h"
#include "vcl/TRichEdit.h"
#include "vcl/TScreen.h"
#include "windows/HandCursor.h"
#include "windows/PageStyle.h"

#include <QLineEdit>

namespace {

// The overview's grid: a tag over each section, its titles one row of 16 pixels apart.
constexpr int kOverviewTop = 256;
constexpr int kRowHeight = 16;
constexpr int kColumnWidth = 256;

} // namespace

void TFORM1::buildHomePage(QWidget* page) {
    JPEGImage2 = new TJPEGImage(page, QStringLiteral("JPEGImage2"), QRect(41, 40, 439, 80));
    JPEGImage3 = new TJPEGImage(page, QStringLiteral("JPEGImage3"), QRect(57, 128, 400, 85));
    JPEGImage4 = new TJPEGImage(page, QStringLiteral("JPEGImage4"), QRect(88, 408, 356, 44));
    for (TJPEGImage* picture : {JPEGImage2, JPEGImage3, JPEGImage4})
        picture->SetAutoSize(true);
    DescribePicture(
        JPEGImage2, QStringLiteral("KWARX magazyn komputerowy"),
        QStringLiteral("Srebrny napis KWARX na gwiaździstym niebie i plakietka numeru"));
    DescribePicture(JPEGImage3, QStringLiteral("Magazyn komputerowy, numer 1, grudzień 1998"),
                    QStringLiteral("Monitor z literą K obok złotego tytułu na niebieskim tle"));
    DescribePicture(JPEGImage4, QStringLiteral("NORDVEK presents: Zapraszamy do lektury!"),
                    QStringLiteral("Srebrny napis NORDVEK i złote zaproszenie na ciemnym pasku"));

    auto* heading = new TLabel(page, QStringLiteral("Label1"),
                               QStringLiteral("Przegląd zawartości numeru:"), {40, 232});
    heading->SetFont(ArialFont(13, fsBold)).SetColor(clBlack);

    for (const OverviewSection& section : kOverviewSections) {
        const QPoint at(32 + section.column * kColumnWidth,
                        kOverviewTop + section.firstRow * kRowHeight);
        auto* label = new TLabel(page, QString(), QString::fromUtf8(section.tag), at);
        label->SetFont(ArialFont(12, fsBold)).SetColor(clYellow).SetBackground(clBlack);
        label->SetFixedGeometry(QRect(at, QSize(73, 15)), Qt::AlignCenter, false);
    }
    int top = kOverviewTop;
    for (const auto& row : kOverviewTitles) {
        for (int column = 0; column < 2; ++column)
            new TLabel(page, QString(), QString::fromUtf8(row[size_t(column)].title),
                       {112 + column * kColumnWidth, top});
        top += kRowHeight;
    }
}

void TFORM1::buildIntroPage(QWidget* page) {
    PageParts& parts = Pages[size_t(kIntroPage)];
    parts.titleBar = new TGradPan(page, QStringLiteral("GradPan%1").arg(kIntroPage),
                                  QStringLiteral("Wstęp"), QRect(0, 0, 529, 25));
    StyleTitleBar(parts.titleBar);
    parts.text = new TRichEdit(page, QStringLiteral("RichEdit9"));
    parts.text->setGeometry(0, 32, 529, 337);
    parts.text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    parts.text->setFont(ArialFont(13, fsItalic));
    parts.text->SetLines([] { return PageText(kIntroPage); });
    parts.text->setAccessibleName(QStringLiteral("Wstęp"));

    auto* keys = new TGroupBox(page, QStringLiteral("Klawiszologia"), QRect(192, 368, 145, 81));
    keys->setFont(ArialFont(12, fsBold));
    auto* f2 = new TLabel(keys, QString(), QStringLiteral("F2 - Ustawienia"), {16, 24});
    f2->SetFont(ArialFont(11, fsBold)).SetColor(clNavy);
}

void TFORM1::buildTipsPage(QWidget* page) {
    ComboBox1 = new TComboBox(page, QStringLiteral("ComboBox1"), QRect(24, 16, 273, 23));
    ComboBox1->setFont(ArialFont(12, fsBold | fsItalic));
    QPalette black = ComboBox1->palette();
    black.setColor(QPalette::Text, clBlack);
    ComboBox1->setPalette(black);
    const QStringList games = TipGames();
    ComboBox1->addItems(games);
    ComboBox1->SetItemHeight(15);
    ComboBox1->SetItemIndex(-1);
    ComboBox1->SetText(games.value(0));
    // A screen reader names a combo box by the game it shows and hears what it is for here.
    ComboBox1->setAccessibleDescription(QStringLiteral("Gra, której porady pokazuje strona"));
    if (ComboBox1->lineEdit())
        ComboBox1->lineEdit()->setAccessibleName(QStringLiteral("Gra"));
    ComboBox1->OnClick = [this] { ComboBox1Click(); };
    ComboBox1->OnChange = [this] { ComboBox1Change(); };

    SuperBevel1 = new TSuperBevel(page, QStringLiteral("SuperBevel1"), QRect(8, 48, 497, 9),
                                  TSuperBevel::TShape::sbTopLine, TSuperBevel::TStyle::sbLowered);
    SuperBevel1->SetColors(clSilver, clBlack);
    SuperBevel1->SetBevelWidth(1);

    Tipsy = new TNotebook(page, QStringLiteral("Tipsy"));
    Tipsy->setGeometry(0, 56, 529, 369);
    for (int k = 0; k < kTipCount; ++k) {
        TPage* tipPage = Tipsy->AddPage(QString::number(k + 1));
        tipPage->setAccessibleName(games.value(k));
        auto* box = new TRichEdit(tipPage, QStringLiteral("RichEdit%1").arg(37 + k));
        box->setGeometry(0, 0, 529, 369);
        box->SetLines([k] { return TipText(k); });
        box->setAccessibleName(games.value(k));
    }
}

void TFORM1::ComboBox1Click() {
    showSelectedTip();
}

void TFORM1::ComboBox1Change() {
    showSelectedTip();
}

// The tip follows the item selected in the list, not the text in the field.
void TFORM1::showSelectedTip() {
    PlayEffect(WavePlayer1, kTipEffect);
    const int k = ComboBox1->ItemIndex();
    if (k >= 0 && k < Tipsy->PageCount())
        Tipsy->SetPageIndex(k);
}

void TFORM1::buildLinksPage(QWidget* page) {
    SetScreenCursor(crUrlHand, HandCursor());
    int top = 16;
    for (const Link& link : Links()) {
        UrlLabels.push_back(new TUrlLabel(page,
                                          QStringLiteral("UrlLabel%1").arg(UrlLabels.size() + 1),
                                          link.caption, link.target, {40, top}));
        top += 16;
    }
}
