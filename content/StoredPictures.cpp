#include "content/StoredPictures.h"

#include <QImageReader>

QImage StoredPicture(const QString& name) {
    // Every stored picture is a PNG. Named, with guessing off, the format is read by Qt's own
    // handler at once; guessing it would first look through the image plugins installed.
    QImageReader reader(QStringLiteral(":/pictures/") + name, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
