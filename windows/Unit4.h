#pragma once

#include "vcl/TForm.h"

class QScrollArea;
class QScrollBar;
class TJPEGImage;
class TLabel;
class TMSOfficeCaption;
class TWavePlayer;

// The photo viewer: one article photo, maximised on white, scrolled where it is larger than
// the screen, closed with Escape or a click on the photo.
class TZDJECIE : public TForm {
    Q_OBJECT
public:
    TZDJECIE();

    TMSOfficeCaption* MSOfficeCaption1 = nullptr;
    TJPEGImage* JPEGImage1 = nullptr;
    TLabel* Label1 = nullptr;
    // Part of the window's definition, though the viewer plays no effect.
    TWavePlayer* WavePlayer1 = nullptr;

    // The scroll ranges the last activation set: the picture's size.
    QSize ScrollRanges() const { return scrollRanges_; }
    QScrollBar* HorzScrollBar() const;
    QScrollBar* VertScrollBar() const;

    void FormCreate();
    void FormActivate();
    void FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void JPEGImage1Click();

private:
    QScrollArea* scroller_ = nullptr;
    QWidget* scrolled_ = nullptr; // what scrolls: the picture and the label over it
    QSize scrollRanges_;
};
