#include "windows/Unit1.h"

void TFORM1::StartAnnouncementClip() {}
