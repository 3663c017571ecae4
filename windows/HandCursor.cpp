#include "windows/HandCursor.h"

#include "content/StoredPictures.h"
#include "vcl/TScreen.h"

#include <QPixmap>

QCursor HandCursor() {
    // Decoded once: each window's creation registers the cursor again.
    static const QImage hand = StoredPicture(QStringLiteral("hand.png"));
    return hand.isNull() ? QCursor(Qt::PointingHandCursor)
                         : QCursor(QPixmap::fromImage(hand), kHandHotSpot.x(), kHandHotSpot.y());
}

void RegisterHandCursor() {
    SetScreenCursor(crHand, HandCursor());
}
