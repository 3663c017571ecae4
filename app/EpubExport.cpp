#include "app/EpubExport.h"

#include "content/EpubBook.h"
#include "platform/ArchiveWriter.h"
#include "platform/JpegDecoder.h"
#include "platform/WholeFile.h"
#include "vcl/TApplication.h"

#include <QFile>
#include <cstdio>

int ExportEpub(const QString& file) {
    if (file.isEmpty()) {
        std::fprintf(stderr, "kwarx: --export-epub needs the name of the book to write\n");
        return 1;
    }
    // A book past the file-size limit fails as a full disk does.
    LetOversizedWritesFail();
    const std::optional<QString> failure = TApplication::ErrorOf([&] {
        const std::unique_ptr<ArchiveWriter> book = NewZipArchive(file);
        for (const EpubFile& entry : EpubBookFiles(DecodeJpegFile))
            book->Add(entry.name, entry.bytes,
                      entry.stored ? ArchiveWriter::Compression::Store
                                   : ArchiveWriter::Compression::Deflate);
        book->Commit();
    });
    if (!failure)
        return 0;
    std::fprintf(stderr, "kwarx: cannot export the issue to %s: %s\n",
                 QFile::encodeName(file).constData(), failure->toLocal8Bit().constData());
    return 1;
}
