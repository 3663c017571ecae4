#pragma once

#include "platform/CHandles.h"

#include <QByteArray>
#include <QString>
#include <list>

// A new ZIP archive written in one piece: entries are added in order and the file appears at
// its path only when Commit succeeds, complete; until then, and after any failure, nothing is
// left there (an older file of that name is replaced only by a complete new one). Every entry
// carries the same fixed time, so the same entries give the same bytes. Failures raise Error
// with the library's message.
class ZipArchive {
public:
    explicit ZipArchive(const QString& path);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    enum class Compression { Store, Deflate };
    void Add(const QString& name, const QByteArray& bytes, Compression compression);
    void Commit();

private:
    QString path_;
    UniqueZipArchive archive_;
    std::list<QByteArray> held_; // the library reads the entries' bytes only when it writes
};
