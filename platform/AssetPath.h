#pragma once

#include <QString>

// The program directory: the program file name cut after its last separator (the separator
// kept), or empty when it has none.
QString ProgramDirectoryOf(const QString& programFile);

// The program directory followed by the asset name, whose backslashes become the system's
// separator. A pure text operation: nothing is checked, nothing normalised.
QString AssetPathFrom(const QString& programFile, const QString& name);

// AssetPathFrom for this program's own executable, worked out anew at every call.
QString AssetPath(const QString& name);

// A relative `fileName` joined to the current folder of this moment, so that it names the
// same file after the folder changes; an absolute or empty one as it is, and a relative one as
// it is when the current folder is unknown.
QString InCurrentFolder(const QString& fileName);
