#include "app/CommandLine.h"
#include "app/EpubExport.h"
#include "app/Startup.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    const CommandLine command = ReadCommandLine(argc, argv);
    if (command.exitStatus)
        return *command.exitStatus;
    if (command.epubTarget) {
        // No window: the book is made from the data alone.
        QCoreApplication core(argc, argv);
        return ExportEpub(*command.epubTarget);
    }
    return RunReaderProgram(argc, argv);
}
