#pragma once

#include <array>

// The 35 entries of the section buttons' five drop-down menus, each of which jumps to one page
// of the issue.
struct MenuEntry {
    const char* menu;    // the name of the menu that lists it
    int order;           // its place in that menu, from 1 at the top
    const char* caption; // shown as written, blanks included; no accelerator letter
    const char* name;    // the entry's component name; its handler is this name + "Click"
    int page;            // the page it shows
    int effect;          // the effect its click plays first
};

inline constexpr int kMenuEntryCount = 35;

// Menu by menu, each from the top.
extern const std::array<MenuEntry, kMenuEntryCount> kMenuEntries;
