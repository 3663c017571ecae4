#pragma once

#include <QByteArray>
#include <QString>
#include <list>
#include <memory>

struct zip;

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
    struct Discard {
        void operator()(zip* archive) const;
    };
    QString path_;
    std::unique_ptr<zip, Discard> archive_;
    std::list<QByteArray> held_; // the library reads the entries' bytes only when it writes
};
