#pragma once

#include <QString>
#include <functional>

// Where a program that may not write beside itself keeps its files, as the desktop's
// conventions say.

// Whether this user may create and replace files in the folder `dir`. A read-only file
// system counts as not writable.
bool IsWritableFolder(const QString& dir);

// Makes IsWritableFolder answer with `check` instead, until called with an empty function
// (tests: as root every folder is writable).
void OverrideWritableFolderCheck(std::function<bool(const QString&)> check);

// The program's own folder of the user's configuration: $XDG_CONFIG_HOME/kwarx/, or
// ~/.config/kwarx/ when that is not set; ends with its separator. Nothing is created.
QString UserConfigFolder();

// Creates the folder that holds `file`, and its parents, if they are not there yet. Fails
// with the runtime's input/output error when that is not possible.
void MakeFolderOf(const QString& file);
