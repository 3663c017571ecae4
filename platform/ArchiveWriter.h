#pragma once

#include <QByteArray>
#include <QString>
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

// A new ZIP archive at `path`, written by the program's zip library, which is loaded now.
// Raises Error when the library cannot be loaded or the archive cannot be made.
std::unique_ptr<ArchiveWriter> NewZipArchive(const QString& path);

// The zip library's plain C entry point, by the name kNewZipArchive: the archive at `path`, or
// null with `error` set to the library's message. The archive is the caller's to delete.
using NewZipArchiveEntry = ArchiveWriter* (*)(const QString& path, QString& error);
inline constexpr char kNewZipArchive[] = "kwarx_new_zip_archive";
