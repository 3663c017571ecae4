#include "app/EpubExport.h"
#include "app/Startup.h"
#include "vcl/FontFolders.h"

#include <QApplication>
#include <QCoreApplication>

int main(int argc, char** argv) {
    if (const std::optional<QString> book = EpubExportTarget(argc, argv)) {
        // No window: the book is made from the data alone.
        QCoreApplication core(argc, argv);
        return ExportEpub(*book);
    }
    StartLimitingFontFolders();
    PrepareScaling();
    PreferQtEventLoop();
    QApplication qt(argc, argv);
    return RunReader();
}
