#include "platform/ArchiveWriter.h"
#include "platform/Error.h"
#include "platform/ProgramLibrary.h"

std::unique_ptr<ArchiveWriter> NewZipArchive(const QString& path) {
    QString error;
    auto* zip =
        qobject_cast<ZipPlugin*>(LoadProgramPlugin(ProgramLibraryFile(ZipLibraryName()), error));
    if (!zip)
        throw Error(QStringLiteral("the zip library cannot be loaded: %1")
                        .arg(error.isEmpty() ? QStringLiteral("no zip plugin") : error));
    return zip->NewArchive(path);
}
