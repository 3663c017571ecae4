// The announcement page's animation: a free advertising slot that invites a banner.
#pragma once

#include "avi_writer.h"

constexpr int kClipWidth = 168;
constexpr int kClipHeight = 43;

// 36 frames at 12 frames a second; white around the banner's rounded corners, which is also
// the colour of the clip's first pixel, for controls that draw that colour transparent.
PaletteClip announcementClip();
