#pragma once

#include <memory>

struct zip;
struct zip_source;

// Owning pointers for libzip's handles, used in the zip library alone, which links libzip;
// each frees its handle with libzip's own function.

// An archive that was never committed is discarded: nothing is written.
struct ZipArchiveDiscarder {
    void operator()(zip* archive) const noexcept;
};
struct ZipSourceDeleter {
    void operator()(zip_source* source) const noexcept;
};

using UniqueZipArchive = std::unique_ptr<zip, ZipArchiveDiscarder>;
using UniqueZipSource = std::unique_ptr<zip_source, ZipSourceDeleter>;
