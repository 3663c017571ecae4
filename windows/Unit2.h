#pragma once

#include "vcl/TForm.h"

class TLabel;
class QLabel;

// The splash window, shown while the other windows are created.
class TSTART : public TForm {
    Q_OBJECT
public:
    TSTART();

    QLabel* Image1 = nullptr;
    TLabel* Label1 = nullptr; // copyright line
    TLabel* Label2 = nullptr; // rights line
    TLabel* Label3 = nullptr; // status line
};
