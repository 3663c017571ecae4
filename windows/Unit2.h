#pragma once

#include "vcl/TForm.h"

class TLabel;
class QLabel;

// The splash window, shown while the other windows are created.
class TSTART : public TForm {
    Q_OBJECT
public:
    // The whole window, ready to be shown: frame, size, place, colour, the picture and the three
    // lines. Everything it shows is there before it is shown: its first paint may come with the
    // first events after showing, and where no window manager is in between it does.
    TSTART();

    QLabel* Image1 = nullptr;
    TLabel* Label1 = nullptr; // copyright line
    TLabel* Label2 = nullptr; // rights line
    TLabel* Label3 = nullptr; // status line
};
