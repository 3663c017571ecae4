#pragma once

#include <QCursor>

// The program's hand cursor, from its stored picture.
QCursor HandCursor();

// Loads the program's hand cursor and registers it as screen cursor 1.
void RegisterHandCursor();
