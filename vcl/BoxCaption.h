#pragma once

#include <QString>

class QWidget;

// The width a message box needs for `title` to stand whole in its caption bar beside the
// caption's buttons.
int CaptionWidthFor(const QString& title);

// The program's window that a message box shown now comes over: the modal window that is open,
// else the active window, else the visible window of the program shown last (the splash during
// start-up); null when none is visible. The box is transient for it, so the window manager
// keeps the two together and offers no iconify of the box alone.
QWidget* WindowBoxesComeOver();
