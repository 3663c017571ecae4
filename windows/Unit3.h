#pragma once

#include "vcl/TForm.h"

class TWavePlayer;

// The credits window.
class TREDAKCJA : public TForm {
    Q_OBJECT
public:
    TREDAKCJA();

    TWavePlayer* WavePlayer1 = nullptr;
};
