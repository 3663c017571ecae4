#include "platform/ArchiveWriter.h"
#include "platform/Error.h"
#include "platform/ProgramLibrary.h"

std::unique_ptr<ArchiveWriter> NewZipArchive(const QString& path) {
    QString error;
    const auto make = reinterpret_cast<NewZipArchiveEntry>(
        LoadProgramLibraryEntry(ProgramLibraryFile(ZipLibraryName()), kNewZipArchive, error));
    if (!make)
        throw Error(QStringLiteral("the zip library cannot be loaded: %1").arg(error));
    std::unique_ptr<ArchiveWriter> archive(make(path, error));
    if (!archive)
        throw Error(error);
    return archive;
}
