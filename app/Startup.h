#pragma once

#include <functional>

class TApplication;

// Start-up: the splash, the application title, the four windows in their order, the splash
// hidden. Returns false when building a window from its definition failed; that has been
// reported in the "Application Error" box and the program is to end, and when `endRequested`
// said so between two steps.
bool StartUp(const std::function<bool()>& endRequested = {});

// Everything the program does: start-up, the message loop, shutdown. Returns the exit status.
// `adjust` may change the application object before start-up (a test program that watches
// the error boxes).
int RunReader(const std::function<void(TApplication&)>& adjust = {});

// What the user interface needs: whole-factor scaling (before the QApplication is made), then
// (after it) what the splash needs (the fonts) and what the other windows need besides (Polish
// texts in Qt's dialogs). StartUp prepares the windows itself once the splash is on screen;
// PrepareUserInterface prepares both, for a program that builds windows without the splash.
void PrepareScaling();
// Qt's own event loop instead of GLib's, where nothing needs GLib's (before the QApplication).
void PreferQtEventLoop();
void PrepareSplashInterface();
void PrepareWindowInterface();
void PrepareUserInterface();
