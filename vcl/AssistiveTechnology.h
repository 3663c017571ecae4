#pragma once

#include <QObject>
#include <functional>

class QWidget;

// While a screen reader or another assistive technology reads the program, its windows are
// used from the keyboard: the controls take the focus with Tab, Return presses a button and a
// page's text has a caret. For everyone else the controls stay as the windows define them:
// none of these calls changes a pixel or a behaviour until assistive technology is active.

// Qt's accessibility is active: a screen reader asked for it through the accessibility bus.
bool AssistiveTechnologyActive();

// Runs `turnOn` now when assistive technology is active, else once it becomes active, as long
// as `context` lives. The program stays a keyboard program once it has become one.
void WhenAssistiveTechnologyActive(QObject* context, std::function<void()> turnOn);

// `control` takes the focus with Tab (never with the mouse) while assistive technology is
// active.
void TakesFocusForAssistiveTechnology(QWidget* control);

// `widget`, named `caption`, is said without the blanks around the caption (which some
// captions carry for their look) while assistive technology is active.
void SayWithoutBlanks(QWidget* widget, const QString& caption);

// A key that presses the focused button as a click does: Return and Enter (the space bar is
// the button's own).
bool IsPressKey(int key);
