#pragma once

#include <QByteArray>
#include <QString>
#include <QtPlugin>
#include <memory>

// A new archive file written in one piece: entries are added in order and the file appears at
// its path only when Commit succeeds, complete; until then, and after any failure, nothing is
// left there (an older file of that name is replaced only by a complete new one). Every entry
// carries the same fixed time, so the same entries give the same bytes. Failures raise Error
// with the library's message.
class ArchiveWriter {
public:
    enum class Compression { Store, Deflate };

    virtual ~ArchiveWriter() = default;
    virtual void Add(const QString& name, const QByteArray& bytes, Compression compression) = 0;
    virtual void Commit() = 0;
};

// A new ZIP archive at `path`, written by the program's zip plugin, which is loaded now.
// Raises Error when the plugin cannot be loaded or the archive cannot be made.
std::unique_ptr<ArchiveWriter> NewZipArchive(const QString& path);

// What the zip plugin offers: a new archive at `path`. Raises Error with the library's message
// when the archive cannot be made.
class ZipPlugin {
public:
    virtual ~ZipPlugin() = default;
    virtual std::unique_ptr<ArchiveWriter> NewArchive(const QString& path) = 0;
};

#define KWARX_ZIP_PLUGIN_IID "org.example.Kwarx1.ZipPlugin/1.0"
Q_DECLARE_INTERFACE(ZipPlugin, KWARX_ZIP_PLUGIN_IID)
