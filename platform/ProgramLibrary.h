#pragma once

#include <QString>

class QObject;

// The plugins of the program's own that it loads only when it needs them. Each is found in the
// program's directory, beside the program file, and nowhere else: never through the current
// directory or an environment variable, whose paths outside input can change, which would run
// foreign code. A loaded plugin stays to the end of the process.

// The full file name of the program's plugin `fileName`, or empty when the program's own file
// name gives no absolute directory to find it in.
QString ProgramLibraryFile(const QString& fileName);

// The root object of the plugin `libraryFile` (as ProgramLibraryFile gives it), living on the
// application's thread; or null with `error` saying why: the plugin, a library that it needs,
// or its root object cannot be loaded. Take its interface with qobject_cast.
QObject* LoadProgramPlugin(const QString& libraryFile, QString& error);

// The file names of the program's plugins: the audio devices, the zip writer.
QString AudioLibraryName();
QString ZipLibraryName();
