#pragma once

#include <QString>
#include <optional>

// What the command line asks of the program, read before any window exists.
struct CommandLine {
    // Set when the program is to end at once with this status: --help and --version have
    // been answered on standard output (0), or a mistake on the command line has been named
    // on standard error with a hint to --help (2).
    std::optional<int> exitStatus;
    // Set by --export-epub FILE (or --export-epub=FILE): write the book there, open no window.
    std::optional<QString> epubTarget;
};

// Reads the options: --help, --version, --export-epub FILE, and the window system's own
// options of Qt (-platform, -display, -style and their kin), which pass on to Qt. Anything
// else is a mistake.
CommandLine ReadCommandLine(int argc, char** argv);
