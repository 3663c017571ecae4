#pragma once

#include "vcl/TForm.h"

class TBevel;
class TBitCheckBox;
class TMSOfficeCaption;
class TToolbarButton97;
class TWavePlayer;

// The options window: the music and effects switches, which hold the program's two settings
// and are read from the settings file when the window is created.
class TOpcje : public TForm {
    Q_OBJECT
public:
    TOpcje();

    TMSOfficeCaption* MSOfficeCaption1 = nullptr;
    TBevel* Bevel2 = nullptr;
    TBevel* Bevel1 = nullptr;
    TBitCheckBox* Muzyka = nullptr;
    TBitCheckBox* dzwiek = nullptr;
    TToolbarButton97* ToolbarButton972 = nullptr;
    TWavePlayer* WavePlayer1 = nullptr;

    void FormCreate();
    void MuzykaClick();
    void ToolbarButton972Click();
};
