#pragma once

#include <QString>
#include <optional>

// `kwarx --export-epub FILE`: writes the whole issue as one EPUB book to FILE without opening
// a window. Returns the exit status: 0 when the book is complete at FILE; 1 after a message on
// standard error that names the file and the reason, with nothing left at FILE.
int ExportEpub(const QString& file);

// The command line's request for an export: the target file (empty when the option has no
// file after it), or nothing when the program is to open its windows as usual.
std::optional<QString> EpubExportTarget(int argc, char** argv);
