#pragma once

#include <QObject>

// A request to end from the system (SIGTERM, SIGINT, SIGHUP) while start-up runs: a box that is
// open then is closed, and start-up stops after the step it is in; the program ends with status
// 0. The settings are not written: they may not have been read yet, and writing them would put
// the defaults in place of the reader's choices.
class StartUpEndWatch {
public:
    StartUpEndWatch();
    bool Requested() const { return requested_; }

private:
    QObject context_; // the watch ends with it
    bool requested_ = false;
};

// From the end of start-up on, the desktop session's ends that do not pass the close box write
// the settings as it does: the session manager's request to save the program's data, and the
// loss of the display connection, on which the platform ends the program from inside its loop
// (with status 1, Qt's own).
void SaveSettingsAtTheSessionsEnd();
