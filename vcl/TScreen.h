#pragma once

#include <QCursor>

// The screen's numbered cursors, as the windows register them.
void SetScreenCursor(int id, const QCursor& cursor);
QCursor ScreenCursor(int id);

inline constexpr int crHand = 1;
