#pragma once

#include "vcl/TForm.h"

class TLabel;
class QLabel;

// The splash window, shown while the other windows are created.
class TSTART : public TForm {
    Q_OBJECT
public:
    TSTART();

    QLabel* Image1;
    TLabel* Label1; // copyright line
    TLabel* Label2; // rights line
    TLabel* Label3; // status line
};
