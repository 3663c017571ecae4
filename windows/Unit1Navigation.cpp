// The main window's section navigation: the ten section buttons, the five drop-down menus
// and the two ways to the credits window.
#include "audio/PlayEffect.h"
#include "components/TToolbarButton97.h"
#include "vcl/Handlers.h"
#include "vcl/TApplication.h"
#include "vcl/TPopupMenu.h"
#include "windows/Forms.h"
#include "windows/SectionButtons.h"
#include "windows/Unit1.h"
#include "windows/Unit3.h"

void TFORM1::buildNavigation() {
    for (const SectionButton& row : kSectionButtons)
        if (row.menu)
            this->*row.dropdown = new TPopupMenu(this, QString::fromUtf8(row.menu));
    for (const MenuEntry& entry : kMenuEntries) {
        auto* menu = findChild<TPopupMenu*>(QString::fromUtf8(entry.menu));
        TMenuItem* item =
            menu->Add(QString::fromUtf8(entry.name), QString::fromUtf8(entry.caption));
        ConnectHandler(item, &QAction::triggered, this, [this, &entry] { MenuEntryClick(entry); });
    }
    for (size_t i = 0; i < SectionButtons.size(); ++i) {
        const SectionButton& row = kSectionButtons[i];
        if (row.menu)
            SectionButtons[i]->SetDropdownMenu(this->*row.dropdown);
        else
            ConnectHandler(SectionButtons[i], &QAbstractButton::clicked, this,
                           [this, click = row.click] { (this->*click)(); });
    }
}

void TFORM1::ToolbarButton9710Click() {
    PlayEffect(WavePlayer1, kButtonEffect);
    ShowPage(kHomePage);
}

void TFORM1::ToolbarButton971Click() {
    PlayEffect(WavePlayer1, kButtonEffect);
    ShowPage(kIntroPage);
}

void TFORM1::ToolbarButton976Click() {
    PlayEffect(WavePlayer1, kJumpEffect);
    ShowPage(kHackerPage);
}

// The one handler that starts something before its effect: the clip is running by the time
// the page comes up.
void TFORM1::ToolbarButton9711Click() {
    StartAnnouncementClip();
    PlayEffect(WavePlayer1, kJumpEffect);
    ShowPage(kAnnouncementsPage);
}

void TFORM1::ToolbarButton979Click() {
    PlayEffect(WavePlayer1, kButtonEffect);
    Application->ShowModal(REDAKCJA);
}

// The handler of every menu entry (N81Click and the others): the entry's effect, then its page.
void TFORM1::MenuEntryClick(const MenuEntry& entry) {
    PlayEffect(WavePlayer1, entry.effect);
    ShowPage(entry.page);
}

// The tray component has already brought this window to the front. A second opening while
// the credits are shown is refused by the window layer; the open window stays as it is.
void TFORM1::WinTaskbar1Click() {
    Application->ShowModal(REDAKCJA);
}
