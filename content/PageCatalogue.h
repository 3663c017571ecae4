#pragma once

#include <array>

// The 39 pages of the issue, in notebook order.
enum class PageKind { Home, Intro, Article, Review, Hacker, Tips, Links, Announcements };

struct ActionButton {
    const char* name; // the component's name, e.g. "OskelButton3"; null when the page has none
    bool on;          // enabled, with a click action
};

struct PageEntry {
    const char* caption; // the page's identifier in the window definition; never shown
    PageKind kind;
    const char* section; // how the reader reaches it
    const char* title;   // the title bar's caption; null when the page has no title bar
    ActionButton photo;  // "Zdjęcie"
    ActionButton save;   // "Zapisz"
    ActionButton info;   // "Informacje"
    const char* textBox; // the text box's name; null when the page has none of its own
};

inline constexpr int kPageCount = 39;
inline constexpr int kHomePage = 0;
inline constexpr int kHackerPage = 2;
inline constexpr int kIntroPage = 9;
inline constexpr int kTipsPage = 36;
inline constexpr int kLinksPage = 37;
inline constexpr int kAnnouncementsPage = 38;

extern const std::array<PageEntry, kPageCount> kPages;
