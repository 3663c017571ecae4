#pragma once

#include "platform/ArchiveWriter.h"
#include "platform/ZipHandles.h"

#include <list>

// The archive writer on libzip, inside the zip plugin.
class ZipArchive : public ArchiveWriter {
public:
    explicit ZipArchive(const QString& path);
    ~ZipArchive() override;
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    void Add(const QString& name, const QByteArray& bytes, Compression compression) override;
    void Commit() override;

private:
    QString path_;
    UniqueZipArchive archive_;
    std::list<QByteArray> held_; // the library reads the entries' bytes only when it writes
};
