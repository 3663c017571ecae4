#pragma once

// Lets screen readers read a text box's whole text, also on a page not shown yet, and never
// change it: the box is read-only to them as to the mouse and keyboard. Called by every box.
void InstallAccessibleTextBoxes();
