#include "app/EpubExport.h"
#include "app/Startup.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    if (const std::optional<QString> book = EpubExportTarget(argc, argv)) {
        // No window: the book is made from the data alone.
        QCoreApplication core(argc, argv);
        return ExportEpub(*book);
    }
    return RunReaderProgram(argc, argv);
}
