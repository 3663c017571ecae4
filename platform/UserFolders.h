#pragma once

#include <QString>

// Where an installed program keeps the files of its user, as the desktop's conventions say.

// The program's own folder of the user's configuration: $XDG_CONFIG_HOME/kwarx/, or
// ~/.config/kwarx/ when that is not set; ends with its separator. Nothing is created.
QString UserConfigFolder();

// Creates the folder that holds `file`, and its parents, if they are not there yet. Fails
// with the runtime's input/output error when that is not possible.
void MakeFolderOf(const QString& file);
