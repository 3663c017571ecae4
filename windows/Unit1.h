#pragma once

#include "components/TJPEGImage.h"
#include "content/MenuCatalogue.h"
#include "content/PageCatalogue.h"
#include "vcl/TForm.h"

#include <array>
#include <functional>
#include <map>
#include <vector>

class TAVIControl;
class TBanner;
class TComboBox;
class TGradPan;
class TLabel;
class TMSOfficeCaption;
class TMediaPlayer;
class TNotebook;
class TOskelButton;
class TPopupMenu;
class TRichEdit;
class TSaveDialog;

class TSuperBevel;
class TToolbarButton97;
class TUrlLabel;
class TWavePlayer;
class TWinTaskbar;
class TwiaTile;

// The main window: the menu column, the page notebook with the 39 pages, the
// scrolling banner, the tray icon, the effects' wave player and the music player.
class TFORM1 : public TForm {
    Q_OBJECT
public:
    TFORM1();
    // Starts decoding the window's four pictures on worker threads, ahead of the window's
    // constructor, which takes them (or starts them itself when nothing did).
    static void StartDecodingPictures();

    // The parts of one page built from the page template; null where the page has none.
    struct PageParts {
        TGradPan* titleBar = nullptr;
        TOskelButton* photo = nullptr;
        TOskelButton* save = nullptr;
        TOskelButton* info = nullptr;
        TRichEdit* text = nullptr;
    };

    TMSOfficeCaption* MSOfficeCaption1 = nullptr;
    TJPEGImage* JPEGImage1 = nullptr;
    TwiaTile* wiaTile2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label2 = nullptr;
    std::vector<TToolbarButton97*> SectionButtons; // top to bottom
    TNotebook* STRONY = nullptr;
    TBanner* Banner1 = nullptr;
    TWinTaskbar* WinTaskbar1 = nullptr;
    TJPEGImage* JPEGImage2 = nullptr;
    TJPEGImage* JPEGImage3 = nullptr;
    TJPEGImage* JPEGImage4 = nullptr;
    TNotebook* Tipsy = nullptr;
    std::array<PageParts, kPageCount> Pages;
    TWavePlayer* WavePlayer1 = nullptr;
    TMediaPlayer* MediaPlayer1 = nullptr;

    // Every action button of the pages, page by page.
    std::vector<TOskelButton*> ActionButtons() const;
    TRichEdit* TextBox(const QString& name) const;

    // Show page N: brings page `page` on screen; only a real change raises page-changed.
    void ShowPage(int page);

    void FormCreate();
    void FormActivate();
    void FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void FormClose();
    void WinTaskbar1Click();
    void STRONYPageChanged();
    void MediaPlayer1Notify();

    // Section navigation: the section buttons' handlers and their drop-down menus, each entry
    // of which (object name = the entry's name) runs MenuEntryClick with its row of the menu
    // table.
    TPopupMenu* Artykuly = nullptr;
    TPopupMenu* Recenzje = nullptr;
    TPopupMenu* Internet = nullptr;
    TPopupMenu* Sprzet = nullptr;
    TPopupMenu* Kaciki = nullptr;
    void ToolbarButton9710Click();
    void ToolbarButton971Click();
    void ToolbarButton976Click();
    void ToolbarButton9711Click();
    void ToolbarButton979Click();
    void MenuEntryClick(const MenuEntry& entry);
    // The first step of "Ogłoszenia": (re)starts the announcement clip of page 38.
    void StartAnnouncementClip();

private:
    // The four pictures of FormCreate, in its order, decoding since the window began to be built.
    std::array<TJPEGImage::DecodedAhead, 4> picturesAhead_;

    void buildNavigation();
    void buildMenuColumn();
    void buildPages();
    void buildHomePage(QWidget* page);
    void buildIntroPage(QWidget* page);
    void buildTipsPage(QWidget* page);
    void buildButtonRow(QWidget* page, const PageEntry& entry, PageParts& parts);

    // ---- Article actions: the information, save and photo buttons (Unit1Actions.cpp) ----
public:
    // The one save dialog of all the save buttons.
    TSaveDialog* Zapisz = nullptr;

    // The click handler of an enabled action button by its name, the button's name followed
    // by "Click" ("OskelButton1Click"); empty for any other name, a disabled button's too.
    std::function<void()> ActionHandler(const QString& name) const;

    void ShowInfo(const QString& infoText);
    void SavePageText(const TRichEdit* textBox);
    // Photo `photo` of page `page`, whose title tells a screen reader what the photo shows.
    void ShowPhoto(int photo, int page);

private:
    void buildActions();
    std::map<QString, std::function<void()>> actionHandlers_;

    // The links, announcements and tips pages (Unit1Pages.cpp, Unit1Announcements.cpp).
public:
    TComboBox* ComboBox1 = nullptr;
    TSuperBevel* SuperBevel1 = nullptr;
    std::vector<TUrlLabel*> UrlLabels; // the links page's, top to bottom
    TLabel* AnnouncementLabel = nullptr;
    TAVIControl* AVIControl1 = nullptr;

    void ComboBox1Click();
    void ComboBox1Change();

private:
    void buildLinksPage(QWidget* page);
    void buildAnnouncementsPage(QWidget* page);
    void showSelectedTip();

    // The automatic open found no sequencer (no synthesizer, sound font or sound card).
    bool sequencerMissing_ = false;
};
