#pragma once

// Start-up: the splash, the application title, the four windows in their order, the splash
// hidden. Returns false when building a window from its definition failed; that has been
// reported in the "Application Error" box and the program is to end.
bool StartUp();

// Everything the program does: start-up, the message loop, shutdown. Returns the exit status.
int RunReader();

// Installs what the user interface needs before any window exists: fonts, Polish dialogs,
// whole-factor scaling. Call before and after creating the QApplication as named.
void PrepareScaling();
void PrepareUserInterface();
