#pragma once

#include <array>

// The home page's overview of the issue: four section tags, each over the titles of its
// section, in two columns.
struct OverviewTitle {
    const char* title; // as the home page shows it, blanks included
    int page;          // the page it describes
};

struct OverviewSection {
    const char* tag; // the tag's text, which begins with a blank
    int column;      // 0 left, 1 right
    int firstRow;    // the row of its first title, from 0 at the top
    int titleCount;
};

inline constexpr int kOverviewRows = 9;

// Row by row: the left column's title, then the right column's.
extern const std::array<std::array<OverviewTitle, 2>, kOverviewRows> kOverviewTitles;
extern const std::array<OverviewSection, 4> kOverviewSections;
