// The main window's section navigation: the ten section buttons, the five drop-down menus
// and the two ways to the credits window.
#include "audio/PlayEffect.h"
#include "components/TToolbarButton97.h"
#include "vcl/Handlers.h"
#include "vcl/TApplication.h"
#include "vcl/TPopupMenu.h"
#include "windows/Forms.h"
#include "windows/Unit1.h"
#include "windows/Unit3.h"

namespace {

struct DirectButton {
    const char* name;
    void (TFORM1::*handler)();
};
constexpr DirectButton kDirectButtons[] = {
    {"ToolbarButton9710", &TFORM1::ToolbarButton9710Click},
    {"ToolbarButton971", &TFORM1::ToolbarButton971Click},
    {"ToolbarButton976", &TFORM1::ToolbarButton976Click},
    {"ToolbarButton9711", &TFORM1::ToolbarButton9711Click},
    {"ToolbarButton979", &TFORM1::ToolbarButton979Click},
};

struct MenuMember {
    const char* name;
    TPopupMenu* TFORM1::*menu;
};
constexpr MenuMember kMenuMembers[] = {
    {"Artykuly", &TFORM1::Artykuly}, {"Recenzje", &TFORM1::Recenzje},
    {"Internet", &TFORM1::Internet}, {"Sprzet", &TFORM1::Sprzet},
    {"Kaciki", &TFORM1::Kaciki},
};

} // namespace

void TFORM1::buildNavigation() {
    for (const MenuMember& member : kMenuMembers)
        this->*member.menu = new TPopupMenu(this, QString::fromUtf8(member.name));
    for (const MenuEntry& entry : kMenuEntries) {
        auto* menu = findChild<TPopupMenu*>(QString::fromUtf8(entry.menu));
        TMenuItem* item =
            menu->Add(QString::fromUtf8(entry.name), QString::fromUtf8(entry.caption));
        ConnectHandler(item, &QAction::triggered, this, [this, &entry] { MenuEntryClick(entry); });
    }
    for (TToolbarButton97* button : SectionButtons) {
        const QByteArray name = button->objectName().toUtf8();
        for (const DropdownMenu& dropdown : kDropdownMenus)
            if (name == dropdown.button)
                button->SetDropdownMenu(findChild<TPopupMenu*>(QString::fromUtf8(dropdown.name)));
        for (const DirectButton& direct : kDirectButtons)
            if (name == direct.name)
                ConnectHandler(button, &QAbstractButton::clicked, this,
                               [this, handler = direct.handler] { (this->*handler)(); });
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
