// The entry point of the zip library, which the program loads for an e-book export.
#include "platform/Error.h"
#include "platform/ZipArchive.h"

extern "C" ArchiveWriter* kwarx_new_zip_archive(const QString& path, QString& error) noexcept {
    try {
        return new ZipArchive(path);
    } catch (const Error& e) {
        error = e.message();
    } catch (const std::exception& e) {
        // No exception crosses a C entry point.
        error = QString::fromLocal8Bit(e.what());
    }
    return nullptr;
}
