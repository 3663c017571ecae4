#include "platform/ProgramLibrary.h"

#include "platform/AssetFileOpen.h"
#include "platform/AssetPath.h"
#include "platform/ProgramFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPluginLoader>
#include <QThread>
#include <cstring>
#include <link.h>

namespace {

// Qt's loader finds a plugin's metadata without looking at the size of the file, and maps a
// library cut short (a copy or an update that did not finish) as if it were whole; touching a
// page that is not there ends the program with a bus error. The section headers come last in
// the file: a file that holds them all is not cut short. The open does not block, so a named
// pipe in its place holds nothing up.
bool endsWithItsSectionHeaders(const QString& file) {
    OpenedAsset library = OpenedAsset::Open(file);
    if (!library.IsOpen())
        return false;
    ElfW(Ehdr) header;
    QByteArray start;
    try {
        start = library.Read(sizeof header);
    } catch (const std::exception&) {
        return false;
    }
    if (start.size() != qsizetype(sizeof header))
        return false;
    std::memcpy(&header, start.constData(), sizeof header);
    return qint64(header.e_shoff) + qint64(header.e_shnum) * header.e_shentsize <= library.Size();
}

} // namespace

QString ProgramLibraryFile(const QString& fileName) {
    const QString directory = ProgramDirectoryOf(ProgramFileName());
    if (directory.isEmpty() || !QFileInfo(directory).isAbsolute())
        return {};
    return directory + fileName;
}

QObject* LoadProgramPlugin(const QString& libraryFile, QString& error) {
    // A name without a directory would send the loader searching Qt's plugin folders.
    if (!QFileInfo(libraryFile).isAbsolute()) {
        error = QStringLiteral("No directory to load %1 from").arg(libraryFile);
        return nullptr;
    }
    if (!endsWithItsSectionHeaders(libraryFile)) {
        error = QStringLiteral("%1 is not a whole library").arg(libraryFile);
        return nullptr;
    }
    QPluginLoader loader(libraryFile);
    // Every symbol bound at loading, so that a library missing one is refused now rather than
    // failing at its first call; never unloaded, not even by Qt's clean-up at the end.
    loader.setLoadHints(QLibrary::ResolveAllSymbolsHint | QLibrary::PreventUnloadHint);
    QObject* root = loader.instance();
    if (!root) {
        error = loader.errorString();
        return nullptr;
    }
    // Made on the loading thread, which may end long before the program does.
    if (QCoreApplication::instance() && root->thread() != QCoreApplication::instance()->thread())
        root->moveToThread(QCoreApplication::instance()->thread());
    return root;
}

QString AudioLibraryName() {
    return QStringLiteral(KWARX_AUDIO_LIBRARY);
}

QString ZipLibraryName() {
    return QStringLiteral(KWARX_ZIP_LIBRARY);
}
