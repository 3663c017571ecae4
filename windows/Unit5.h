#pragma once

#include "vcl/TForm.h"

class TMSOfficeCaption;

// The options window: the music and effects switches.
class TOpcje : public TForm {
    Q_OBJECT
public:
    TOpcje();

    TMSOfficeCaption* MSOfficeCaption1;
};
