#pragma once

#include "vcl/TForm.h"

#include <utility>
#include <vector>

class TBevel;
class TGradPan;
class TLabel;
class TLabelEffect;
class TOskelButton;
class TSuperBevel;
class TWavePlayer;

// The credits window: who made the issue, by role, with the magazine's postal address; it
// opens modally and "Powrót" closes it.
class TREDAKCJA : public TForm {
    Q_OBJECT
public:
    TREDAKCJA();

    TGradPan* GradPan1 = nullptr;
    TSuperBevel* SuperBevel2 = nullptr;
    TLabelEffect* LabelEffect1 = nullptr;
    TBevel* Bevel1 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label8 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label5 = nullptr;
    TLabel* Label7 = nullptr;
    TLabel* Label6 = nullptr;
    TSuperBevel* SuperBevel1 = nullptr;
    TOskelButton* OskelButton1 = nullptr;
    TWavePlayer* WavePlayer1 = nullptr;

    void FormCreate();
    void OskelButton1Click();

private:
    void buildPanel();
    // The roles' labels, each with the label of its names, from the top.
    std::vector<std::pair<TLabel*, TLabel*>> creditsRows() const;
    QString creditsSaid() const;
};
