// The deleters of libzip's handles: built into the zip library, which alone links libzip.
#include "platform/ZipHandles.h"

#include <zip.h>

void ZipArchiveDiscarder::operator()(zip* archive) const noexcept {
    zip_discard(archive);
}

void ZipSourceDeleter::operator()(zip_source* source) const noexcept {
    zip_source_free(source);
}
