#pragma once

#include <QString>

// The libraries of the program's own that it loads only when it needs them. Each is found in
// the program's directory, beside the program file, and nowhere else: never through the
// current directory or an environment variable, whose paths outside input can change, which
// would run foreign code. A loaded library stays to the end of the process.

// The full file name of the program's library `fileName`, or empty when the program's own file
// name gives no absolute directory to find it in.
QString ProgramLibraryFile(const QString& fileName);

// The entry point `entry` of the library `libraryFile` (as ProgramLibraryFile gives it), or
// null with `error` saying why: the library, one that it needs, or its entry cannot be loaded.
void* LoadProgramLibraryEntry(const QString& libraryFile, const char* entry, QString& error);

// The file names of the program's libraries: the audio devices, the zip writer.
QString AudioLibraryName();
QString ZipLibraryName();
