#pragma once

#include <functional>

class TApplication;

// Start-up: the splash, the application title, the four windows in their order, the splash
// hidden. Returns false when building a window from its definition failed; that has been
// reported in the "Application Error" box and the program is to end.
bool StartUp();

// Everything the program does: start-up, the message loop, shutdown. Returns the exit status.
// `adjust` may change the application object before start-up (a test program that watches
// the error boxes).
int RunReader(const std::function<void(TApplication&)>& adjust = {});

// Installs what the user interface needs before any window exists: fonts, Polish dialogs,
// whole-factor scaling. Call before and after creating the QApplication as named.
void PrepareScaling();
void PrepareUserInterface();
