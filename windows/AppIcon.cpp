#include "windows/AppIcon.h"

#include "content/StoredPictures.h"

#include <QPixmap>

QIcon AppIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128}) {
        const QImage image = StoredPicture(QStringLiteral("icon%1.png").arg(size));
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
