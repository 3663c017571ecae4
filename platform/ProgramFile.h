#pragma once

#include <QString>

// The full file name of the program's own executable, as the operating system reports it.
QString ProgramFileName();
