#pragma once

#include "vcl/TForm.h"

class TLabel;
class QLabel;

// The splash window, shown while the other windows are created.
class TSTART : public TForm {
    Q_OBJECT
public:
    // The window itself, ready to be shown: frame, size, place and colour.
    TSTART();
    // What it shows: the picture and the three lines. Added once the window has been shown, while
    // the window system maps it; the window is painted only after.
    void BuildContents();

    QLabel* Image1 = nullptr;
    TLabel* Label1 = nullptr; // copyright line
    TLabel* Label2 = nullptr; // rights line
    TLabel* Label3 = nullptr; // status line
};
