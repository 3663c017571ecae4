#pragma once

// Loads the program's hand cursor and registers it as screen cursor 1.
void RegisterHandCursor();
