/*
 * Writes files through one path: pictures are encoded in memory first, then saved like any other
 * data.
 */
#include "output_file.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

void writeOutputFile(const QString& path, const QByteArray& data) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile replaces the target only on commit(), so a failed write leaves an existing file as
    // it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        qFatal("assetgen: cannot write %s", qPrintable(path));
}

void writeOutputPng(const QString& path, const QImage& image) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        qFatal("assetgen: cannot encode %s", qPrintable(path));
    writeOutputFile(path, data);
}
