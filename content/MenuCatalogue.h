#pragma once

#include <array>

// The five drop-down menus of the section buttons and their 35 entries, each of which jumps
// to one page of the issue.
struct DropdownMenu {
    const char* name;   // the popup menu's component name, e.g. "Artykuly"
    const char* button; // the section button that drops it down
};

struct MenuEntry {
    const char* menu;    // the name of the menu that lists it
    int order;           // its place in that menu, from 1 at the top
    const char* caption; // shown as written, blanks included; no accelerator letter
    const char* name;    // the entry's component name; its handler is this name + "Click"
    int page;            // the page it shows
    int effect;          // the effect its click plays first
};

inline constexpr int kDropdownMenuCount = 5;
inline constexpr int kMenuEntryCount = 35;

extern const std::array<DropdownMenu, kDropdownMenuCount> kDropdownMenus;
// Menu by menu, each from the top.
extern const std::array<MenuEntry, kMenuEntryCount> kMenuEntries;
