#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <functional>

// The whole issue as an EPUB 3 book: the pages in the order of the menu column, each with its
// text, its information and its photo, the overview as a table of contents, the tips as one
// chapter, the links as links, the credits with the address. Only data: the caller puts the
// files into the container. The same issue gives the same files, byte for byte.
struct EpubFile {
    QString name;     // the path inside the container
    QByteArray bytes;
    bool stored;      // kept uncompressed (the mimetype must be)
};

// Decodes the JPEG picture of an asset file into its 256-colour palette image.
using PictureDecoder = std::function<QImage(const QString& path)>;

// `decode` reads the title art for the cover and the photos; its errors pass through.
QList<EpubFile> EpubBookFiles(const PictureDecoder& decode);
