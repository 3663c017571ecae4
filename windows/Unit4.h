#pragma once

#include "vcl/TForm.h"

class TMSOfficeCaption;

// The photo viewer.
class TZDJECIE : public TForm {
    Q_OBJECT
public:
    TZDJECIE();

    TMSOfficeCaption* MSOfficeCaption1;
};
