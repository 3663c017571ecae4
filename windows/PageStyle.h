#pragma once

#include "components/TGradPan.h"

// The title bar of the text pages: black bold Arial on a grey-to-silver gradient, embossed
// with a yellow shadow, centred.
void StyleTitleBar(TGradPan* bar);
