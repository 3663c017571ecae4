#pragma once

#include "windows/Unit1.h"

// The main window's ten section buttons, top to bottom from y = 144 in steps of 24: each one's
// component name and caption, and what it does: drop down its menu (the popup menu's component
// name and member; the menu's entries are in the menu catalogue), or run its click handler.
struct SectionButton {
    const char* name;
    const char* caption;
    const char* menu;
    TPopupMenu* TFORM1::*dropdown;
    void (TFORM1::*click)();
};

inline constexpr SectionButton kSectionButtons[] = {
    {"ToolbarButton9710", "Index", nullptr, nullptr, &TFORM1::ToolbarButton9710Click},
    {"ToolbarButton971", "Wstęp", nullptr, nullptr, &TFORM1::ToolbarButton971Click},
    {"ToolbarButton973", "Artykuły", "Artykuly", &TFORM1::Artykuly, nullptr},
    {"ToolbarButton974", "Recenzje", "Recenzje", &TFORM1::Recenzje, nullptr},
    {"ToolbarButton975", "Internet", "Internet", &TFORM1::Internet, nullptr},
    {"ToolbarButton976", "Hacker", nullptr, nullptr, &TFORM1::ToolbarButton976Click},
    {"ToolbarButton978", "Sprzęt", "Sprzet", &TFORM1::Sprzet, nullptr},
    {"ToolbarButton977", "Kąciki", "Kaciki", &TFORM1::Kaciki, nullptr},
    {"ToolbarButton9711", "Ogłoszenia", nullptr, nullptr, &TFORM1::ToolbarButton9711Click},
    {"ToolbarButton979", "Redakcja", nullptr, nullptr, &TFORM1::ToolbarButton979Click},
};
