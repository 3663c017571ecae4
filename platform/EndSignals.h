#pragma once

#include <functional>

class QObject;

// Turns the requests to end that the system sends a program (SIGTERM at the end of a desktop
// session or from `kill`, SIGINT from Ctrl+C in a terminal, SIGHUP when its terminal goes)
// into a call of `end` on the user-interface thread, from the event loop; signals that come
// close together make one call. The signal handler itself does nothing but note the signal.
// `context` ends the watch when it is destroyed; the handlers are installed once and stay for the
// rest of the run.
void CallOnEndSignals(QObject* context, std::function<void()> end);
