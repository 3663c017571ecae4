#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <functional>

// The whole issue as an EPUB 3 book: a cover, the pages in the order of the menu column, each
// with its text in paragraphs that reflow and headings of its own, its information and its
// photo, the overview as a table of contents, the tips as one chapter of 20 sections, the links
// as links, the credits with the address; metadata that names the makers, the rights and what
// the book offers a reader who cannot see. Only data: the caller puts the files into the
// container. The same issue gives the same files, byte for byte.
struct EpubFile {
    QString name; // the path inside the container
    QByteArray bytes;
    bool stored; // kept uncompressed (the mimetype must be)
};

// Decodes the JPEG picture of an asset file into its 256-colour palette image.
using PictureDecoder = std::function<QImage(const QString& path)>;

// `decode` reads the title art for the cover and the home page, and the photos; its errors
// pass through.
QList<EpubFile> EpubBookFiles(const PictureDecoder& decode);
