#include "windows/Unit1.h"

#include "audio/BackgroundMusic.h"
#include "audio/PlayEffect.h"
#include "components/Accessibility.h"
#include "components/TBanner.h"
#include "components/TBitCheckBox.h"
#include "components/TJPEGImage.h"
#include "components/TMSOfficeCaption.h"
#include "components/TOskelButton.h"
#include "components/TToolbarButton97.h"
#include "components/TWavePlayer.h"
#include "components/TWinTaskbar.h"
#include "components/TwiaTile.h"
#include "content/AssetTable.h"
#include "content/IssueTexts.h"
#include "content/SettingsFile.h"
#include "content/StoredPictures.h"
#include "platform/Error.h"
#include "platform/UserFolders.h"
#include "platform/WholeFile.h"
#include "vcl/AssistiveTechnology.h"
#include "vcl/Colors.h"
#include "vcl/Fonts.h"
#include "vcl/Handlers.h"
#include "vcl/TApplication.h"
#include "vcl/TLabel.h"
#include "vcl/TMediaPlayer.h"
#include "vcl/TNotebook.h"
#include "vcl/TRichEdit.h"
#include "vcl/TScreen.h"
#include "windows/AppIcon.h"
#include "windows/Forms.h"
#include "windows/HandCursor.h"
#include "windows/PageStyle.h"
#include "windows/SectionButtons.h"
#include "windows/Unit5.h"

#include <optional>

namespace {

// The four pictures, loaded in this order when the window is created.
struct PictureLoad {
    TJPEGImage* TFORM1::*picture;
    Asset asset;
};
constexpr PictureLoad kPictureLoads[] = {
    {&TFORM1::JPEGImage1, Asset::LeftPicture},
    {&TFORM1::JPEGImage2, Asset::HomePicture1},
    {&TFORM1::JPEGImage3, Asset::HomePicture2},
    {&TFORM1::JPEGImage4, Asset::HomePicture3},
};

using PicturesAhead = std::array<TJPEGImage::DecodedAhead, std::size(kPictureLoads)>;
std::optional<PicturesAhead> startedPictures;

// What a screen reader calls a page: its title, or for the two pages without a title bar the
// section button that leads there.
QString accessiblePageName(const PageEntry& entry) {
    if (entry.title)
        return QString::fromUtf8(entry.title);
    return entry.kind == PageKind::Home ? QStringLiteral("Strona główna")
                                        : QString::fromUtf8(entry.section);
}

} // namespace

void TFORM1::StartDecodingPictures() {
    if (startedPictures)
        return;
    startedPictures.emplace();
    for (size_t i = 0; i < startedPictures->size(); ++i)
        (*startedPictures)[i] = TJPEGImage::DecodeAhead(AssetFile(kPictureLoads[i].asset));
}

TFORM1::TFORM1() : TForm(QStringLiteral("FORM1")) {
    // The pictures are decoded on worker threads while the window is built; FormCreate takes
    // them in its order, each with its error.
    static_assert(std::size(kPictureLoads) == std::tuple_size_v<decltype(picturesAhead_)>);
    StartDecodingPictures();
    picturesAhead_ = std::move(*std::exchange(startedPictures, std::nullopt));

    SetBorderIcons(biSystemMenu | biMinimize);
    SetClientSize(642, 480);
    SetCaption(QStringLiteral("Kwarx #1 "));
    SetPosition(TPosition::poScreenCenter);
    SetColor(clWhite);
    setFont(MsSansSerifFont(11));
    SetKeyPreview(true);
    setWindowIcon(AppIcon());
    SetAccessible(this, QAccessible::Window, QStringLiteral("Kwarx #1"));

    MSOfficeCaption1 = new TMSOfficeCaption(this, QStringLiteral("MSOfficeCaption1"));
    MSOfficeCaption1->SetCompany(
        {QStringLiteral("Kwarx"), clWhite, ArialFont(13, fsBold | fsItalic)});
    MSOfficeCaption1->SetAppName({QStringLiteral("#1"), clYellow, ArialFont(13, fsBold)});
    MSOfficeCaption1->SetColors(clBlack, clWhite, 256);
    MSOfficeCaption1->SetIcon(AppIcon());

    buildMenuColumn();
    buildPages();
    buildNavigation();
    buildActions();

    Banner1 = new TBanner(Client(), QStringLiteral("Banner1"), MiscText(QStringLiteral("banner")),
                          QRect(0, 463, 642, 17));
    Banner1->setFont(ArialFont(13, fsBold));
    QPalette bannerColours = Banner1->palette();
    bannerColours.setColor(QPalette::Window, clBlack);
    bannerColours.setColor(QPalette::WindowText, clWhite);
    Banner1->setPalette(bannerColours);

    WinTaskbar1 = new TWinTaskbar(this, QStringLiteral("WinTaskbar1"), AppIcon());
    WinTaskbar1->OnClick = [this] { WinTaskbar1Click(); };

    WavePlayer1 = new TWavePlayer(this, QStringLiteral("WavePlayer1"));
    WavePlayer1->SetPlayMode(TWavePlayer::TPlayMode::ASync);
    MediaPlayer1 = new TMediaPlayer(this, QStringLiteral("MediaPlayer1"));
    MediaPlayer1->OnNotify = [this] { MediaPlayer1Notify(); };

    OnCreate = [this] { FormCreate(); };
    OnActivate = [this] { FormActivate(); };
    OnKeyDown = [this](int key, Qt::KeyboardModifiers m) { FormKeyDown(key, m); };
    OnClose = [this] { FormClose(); };

    // The music player's automatic open, by device type alone, once the window is built. A
    // machine without a synthesizer, sound font or sound card is told so once, and the
    // reader goes on without music.
    RunHandler([this] { MediaPlayer1->Open(); });
    sequencerMissing_ = !MediaPlayer1->IsOpen();
}

void TFORM1::buildMenuColumn() {
    JPEGImage1 = new TJPEGImage(Client(), QStringLiteral("JPEGImage1"), QRect(0, 0, 105, 463));
    DescribePicture(JPEGImage1, QStringLiteral("KWARX #1"),
                    QStringLiteral("Granatowa kolumna menu z napisem KWARX #1 i gwiazdami"));
    wiaTile2 = new TwiaTile(Client(), QStringLiteral("wiaTile2"), QRect(0, 24, 90, 81),
                            StoredPicture(QStringLiteral("logo.png")));
    DescribePicture(wiaTile2, QStringLiteral("Logo Kwarx"),
                    QStringLiteral("Niebieska tabliczka ze złotą literą K"));
    wiaTile2->SetTransparentColor(QColor(0, 152, 72));

    Label3 = new TLabel(Client(), QStringLiteral("Label3"), QStringLiteral("MENU"), {20, 120});
    Label3->SetFont(ArialFont(16, fsBold | fsUnderline)).SetColor(clNavy);
    Label3->SetFixedGeometry(QRect(20, 120, 48, 19), Qt::AlignLeft | Qt::AlignTop, false);

    int top = 144;
    for (const SectionButton& row : kSectionButtons) {
        auto* button = new TToolbarButton97(Client(), QString::fromUtf8(row.name),
                                            QString::fromUtf8(row.caption), QRect(4, top, 79, 22));
        button->setFont(ArialFont(13, fsBold));
        button->SetDropdownArrow(row.menu != nullptr);
        SectionButtons.push_back(button);
        top += 24;
    }

    Label2 = new TLabel(Client(), QStringLiteral("Label2"),
                        MiscText(QStringLiteral("copyright_label")), {0, 430});
    Label2->SetFont(ArialFont(12, fsBold)).SetColor(clNavy);
    Label2->SetFixedGeometry(QRect(0, 430, 89, 30), Qt::AlignHCenter | Qt::AlignTop, true);
}

void TFORM1::buildPages() {
    STRONY = new TNotebook(Client(), QStringLiteral("STRONY"));
    STRONY->setGeometry(105, 0, 537, 463);
    for (int n = 0; n < kPageCount; ++n) {
        const PageEntry& entry = kPages[size_t(n)];
        TPage* page = STRONY->AddPage(QString::fromUtf8(entry.caption));
        page->setAccessibleName(accessiblePageName(entry));
        SayWithoutBlanks(page, page->accessibleName());
        PageParts& parts = Pages[size_t(n)];
        switch (entry.kind) {
        case PageKind::Home:
            buildHomePage(page);
            break;
        case PageKind::Intro:
            buildIntroPage(page);
            break;
        case PageKind::Tips:
            buildTipsPage(page);
            buildButtonRow(page, entry, parts);
            break;
        case PageKind::Article:
        case PageKind::Review:
        case PageKind::Hacker:
            parts.text = new TRichEdit(page, QString::fromUtf8(entry.textBox));
            parts.text->setGeometry(0, 8, 529, 417);
            parts.text->SetLines([n] { return PageText(n); });
            parts.text->setAccessibleName(QString::fromUtf8(entry.title));
            SayWithoutBlanks(parts.text, parts.text->accessibleName());
            buildButtonRow(page, entry, parts);
            break;
        case PageKind::Links:
            buildLinksPage(page);
            buildButtonRow(page, entry, parts);
            break;
        case PageKind::Announcements:
            buildAnnouncementsPage(page);
            break;
        }
    }
    STRONY->OnPageChanged = [this] { STRONYPageChanged(); };
    STRONY->SetFocusFollowsPage(true);
}

void TFORM1::buildButtonRow(QWidget* page, const PageEntry& entry, PageParts& parts) {
    parts.titleBar = new TGradPan(page, QStringLiteral("GradPan%1").arg(STRONY->PageCount()),
                                  QString::fromUtf8(entry.title), QRect(0, 432, 273, 25));
    StyleTitleBar(parts.titleBar);
    struct Slot {
        TOskelButton* PageParts::*button;
        const ActionButton& definition;
        const char* caption;
        QRect rect;
    };
    const Slot buttons[] = {
        {&PageParts::photo, entry.photo, "Zdjęcie", QRect(278, 432, 73, 25)},
        {&PageParts::save, entry.save, "Zapisz", QRect(351, 432, 73, 25)},
        {&PageParts::info, entry.info, "Informacje", QRect(424, 432, 100, 25)},
    };
    for (const Slot& slot : buttons) {
        auto* button = new TOskelButton(page, QString::fromUtf8(slot.definition.name),
                                        QString::fromUtf8(slot.caption), slot.rect);
        button->SetBorderColor(clNavy);
        button->SetLedOffColor(clSilver);
        button->SetLedOnColor(clTeal);
        button->setEnabled(slot.definition.on);
        parts.*slot.button = button;
    }
}

std::vector<TOskelButton*> TFORM1::ActionButtons() const {
    std::vector<TOskelButton*> buttons;
    for (const PageParts& parts : Pages)
        for (TOskelButton* b : {parts.photo, parts.save, parts.info})
            if (b)
                buttons.push_back(b);
    return buttons;
}

TRichEdit* TFORM1::TextBox(const QString& name) const {
    return findChild<TRichEdit*>(name);
}

void TFORM1::ShowPage(int page) {
    STRONY->SetPageIndex(page);
}

void TFORM1::FormCreate() {
    RequireComponents({JPEGImage1, JPEGImage2, JPEGImage3, JPEGImage4});
    RegisterHandCursor();
    for (TToolbarButton97* button : SectionButtons)
        button->setCursor(ScreenCursor(crHand));
    for (TOskelButton* button : ActionButtons())
        if (button->isEnabled())
            button->setCursor(ScreenCursor(crHand));
    // Decoded ahead at the first creation; a later one decodes anew. The first failure ends
    // the handler, and the decodings of the pictures after it stop at once.
    auto ahead = std::exchange(picturesAhead_, {});
    try {
        for (size_t i = 0; i < ahead.size(); ++i) {
            if (!ahead[i].picture.valid())
                ahead[i].fileName = AssetFile(kPictureLoads[i].asset);
            (this->*kPictureLoads[i].picture)->SetFileName(std::move(ahead[i]));
        }
    } catch (const Error&) {
        for (TJPEGImage::DecodedAhead& picture : ahead)
            picture.cancel.request_stop();
        throw;
    }
}

// At the first activation after start-up only: a modal window closing hands the focus back
// without running this again.
void TFORM1::FormActivate() {
    // Without a sequencer the reader has just been told so; the music switch tries again.
    if (sequencerMissing_)
        return;
    StartOrCloseMusic(*MediaPlayer1, Opcje->Muzyka->Checked());
}

void TFORM1::FormKeyDown(int key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_F2)
        Application->ShowModal(Opcje);
}

// Writes the settings file; when that fails, the error box reports it and the program still
// ends, so the reader can always close it.
void TFORM1::FormClose() {
    const QString settingsFile = AssetFile(Asset::Settings);
    MakeFolderOf(settingsFile);
    ReplaceWholeFile(settingsFile,
                     SettingsText({Opcje->Muzyka->Checked(), Opcje->dzwiek->Checked()}));
}

void TFORM1::STRONYPageChanged() {
    PlayEffect(WavePlayer1, kPageChangeEffect);
}

void TFORM1::MediaPlayer1Notify() {
    ContinueOrCloseMusic(*MediaPlayer1, Opcje->Muzyka->Checked());
}
