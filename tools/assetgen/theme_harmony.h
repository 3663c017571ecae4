// The harmony of the background music: the chords of each section, one chord name per bar
// ("Am" a minor chord, "E" a major one), in the order the sections are played. The
// arrangement plays them and the media test holds the bass of the written file against them.
#pragma once

#include <string_view>

inline constexpr std::string_view kVerseChords = "Am F C G Am F C G";
inline constexpr std::string_view kChorusChords = "F G Em Am F G E Am";

inline constexpr std::string_view kThemeHarmony[] = {
    "Am F",               // intro
    "C G",                // intro, second half
    kVerseChords,         // verse
    kChorusChords,        // chorus
    kVerseChords,         // verse
    kChorusChords,        // chorus
    "Dm Am Dm E F C G E", // bridge
    kChorusChords,        // chorus
    "Am F G",             // outro
    "Am",                 // the final chord
};
