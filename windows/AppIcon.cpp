#include "windows/AppIcon.h"

#include "content/StoredPictures.h"

#include <QCoreApplication>
#include <QPixmap>

namespace {

QIcon* made = nullptr;

} // namespace

QIcon AppIcon() {
    // Decoded once: the main window asks for it three times while it is built. The pixmaps go
    // with the application object, before the window system they belong to.
    if (!made) {
        made = new QIcon;
        for (int size : {16, 32, 48, 64, 128}) {
            const QImage image = StoredPicture(QStringLiteral("icon%1.png").arg(size));
            if (!image.isNull())
                made->addPixmap(QPixmap::fromImage(image));
        }
        qAddPostRoutine([] {
            delete made;
            made = nullptr;
        });
    }
    return *made;
}
