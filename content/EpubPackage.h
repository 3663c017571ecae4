#pragma once

#include <QString>
#include <QStringList>

// The book's package document: its metadata (title, makers, rights, what it offers a reader
// who cannot see), the manifest of its files and the spine of `order`, the documents in their
// reading order. `photos` are the photos' files beside the fixed ones (navigation, style,
// cover, title art); every path is relative to the package.
QString EpubPackageDocument(const QStringList& order, const QStringList& photos);
