#pragma once

class QWidget;

// When `window` has painted for the first time, prints the monotonic clock in nanoseconds
// and the resident memory in kilobytes on one line ("<ns> <kB>"), then ends the program.
void ReportFirstPaint(QWidget* window);
