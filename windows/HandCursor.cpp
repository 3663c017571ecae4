#include "windows/HandCursor.h"

#include "content/StoredPictures.h"
#include "vcl/TScreen.h"

#include <QPixmap>

void RegisterHandCursor() {
    const QImage hand = StoredPicture(QStringLiteral("hand.png"));
    SetScreenCursor(crHand, hand.isNull() ? QCursor(Qt::PointingHandCursor)
                                          : QCursor(QPixmap::fromImage(hand), kHandHotSpot.x(),
                                                    kHandHotSpot.y()));
}
