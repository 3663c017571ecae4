#pragma once

#include <QString>

// The full file name of the program's own executable, as the operating system reports it.
QString ProgramFileName();

// Makes ProgramFileName report `fileName` instead, until called with an empty name (tests).
void OverrideProgramFileName(const QString& fileName);
