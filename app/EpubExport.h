#pragma once

#include <QString>

// `kwarx --export-epub FILE`: writes the whole issue as one EPUB book to FILE without opening
// a window. Returns the exit status: 0 when the book is complete at FILE; 1 after a message on
// standard error that names the file and the reason, with nothing left at FILE.
int ExportEpub(const QString& file);
