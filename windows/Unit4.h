#pragma once

#include "vcl/TForm.h"

class TMSOfficeCaption;
class TWavePlayer;

// The photo viewer.
class TZDJECIE : public TForm {
    Q_OBJECT
public:
    TZDJECIE();

    TMSOfficeCaption* MSOfficeCaption1 = nullptr;
    // Part of the window's definition, though the viewer plays no effect.
    TWavePlayer* WavePlayer1 = nullptr;
};
