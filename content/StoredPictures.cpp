#include "content/StoredPictures.h"

QImage StoredPicture(const QString& name) {
    return QImage(QStringLiteral(":/pictures/") + name);
}
