#include "platform/ProgramLibrary.h"

#include "platform/AssetFileOpen.h"
#include "platform/AssetPath.h"
#include "platform/Error.h"
#include "platform/ProgramFile.h"

#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <dlfcn.h>
#include <link.h>

namespace {

// Where a library's program headers may lie: far beyond any real one's.
constexpr qint64 kMostHeaderBytes = 1024 * 1024;

// Whether `file` is a whole library of this machine's kind. The loader maps a library's
// segments without looking at the file's size, and a library cut short (a copy or an update
// that did not finish) ends the program with a bus error once a missing page is touched; the
// section headers come last in the file, and tools that read them (a sanitizer's symbolizer)
// fault the same way. The open does not block, so a named pipe in its place holds nothing up.
bool isWholeLibrary(const QString& file, QString& error) {
    OpenedAsset library = OpenedAsset::Open(file);
    if (!library.IsOpen()) {
        error = QStringLiteral("%1 is not a file that can be opened").arg(file);
        return false;
    }
    try {
        ElfW(Ehdr) header;
        const QByteArray start = library.Read(sizeof header);
        if (start.size() != qsizetype(sizeof header))
            throw Error(QString());
        std::memcpy(&header, start.constData(), sizeof header);
        const qint64 headersEnd =
            qint64(header.e_phoff) + qint64(header.e_phnum) * qint64(sizeof(ElfW(Phdr)));
        if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
            header.e_ident[EI_CLASS] != (sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32) ||
            header.e_phentsize != sizeof(ElfW(Phdr)) || header.e_phoff < sizeof header ||
            headersEnd > std::min(library.Size(), kMostHeaderBytes) ||
            qint64(header.e_shoff) + qint64(header.e_shnum) * header.e_shentsize > library.Size())
            throw Error(QString());
        const QByteArray rest = library.Read(headersEnd - qint64(sizeof header));
        if (rest.size() != headersEnd - qint64(sizeof header))
            throw Error(QString());
        const char* headers = rest.constData() + (header.e_phoff - sizeof header);
        for (int i = 0; i < header.e_phnum; ++i) {
            ElfW(Phdr) segment;
            std::memcpy(&segment, headers + i * sizeof segment, sizeof segment);
            if (segment.p_type == PT_LOAD &&
                (segment.p_offset > quint64(library.Size()) ||
                 segment.p_filesz > quint64(library.Size()) - segment.p_offset))
                throw Error(QString());
        }
    } catch (const std::exception&) {
        error = QStringLiteral("%1 is damaged").arg(file);
        return false;
    }
    return true;
}

} // namespace

QString ProgramLibraryFile(const QString& fileName) {
    const QString directory = ProgramDirectoryOf(ProgramFileName());
    if (directory.isEmpty() || !QFileInfo(directory).isAbsolute())
        return {};
    return directory + fileName;
}

void* LoadProgramLibraryEntry(const QString& libraryFile, const char* entry, QString& error) {
    // A name without a directory would send the loader searching.
    if (!QFileInfo(libraryFile).isAbsolute()) {
        error = QStringLiteral("No directory to load %1 from").arg(libraryFile);
        return nullptr;
    }
    if (!isWholeLibrary(libraryFile, error))
        return nullptr;
    void* library = dlopen(QFile::encodeName(libraryFile).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        error = QString::fromLocal8Bit(dlerror());
        return nullptr;
    }
    void* function = dlsym(library, entry);
    if (!function)
        error = QString::fromLocal8Bit(dlerror());
    return function;
}

QString AudioLibraryName() {
    return QStringLiteral(KWARX_AUDIO_LIBRARY);
}

QString ZipLibraryName() {
    return QStringLiteral(KWARX_ZIP_LIBRARY);
}
