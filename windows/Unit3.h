#pragma once

#include "vcl/TForm.h"

// The credits window.
class TREDAKCJA : public TForm {
    Q_OBJECT
public:
    TREDAKCJA();
};
