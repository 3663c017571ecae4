#pragma once

#include <QStringList>
#include <functional>

// Runs a script of what a reader does with the running program, step by step:
//   "activate"                 the main window shown and active
//   "page N"                   page N shown
//   "F2"                       the options window opened modally; the steps after it run
//                              inside its loop, up to the "accept" or "close" that ends it
//   "music switch", "effects switch", "accept", "close"   in the options window
//   "credits", "photo"         that window opened modally and closed again at once
// A step of the test's own goes to `own`, which returns false for a step it does not know;
// an unknown step fails the test.
using OwnStep = std::function<bool(const QString& step)>;
void RunReaderScript(const QStringList& steps, const OwnStep& own = {});
