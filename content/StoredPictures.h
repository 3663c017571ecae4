#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>

// The pictures stored inside the program: splash, logo tile, icons, textures, glyphs, cursor.
QImage StoredPicture(const QString& name);

// Decodes `names` one after the other on a worker thread, from now on, for StoredPicture to
// hand out once each (waiting for one still being decoded). Needs the application object.
void StartDecodingStoredPictures(const QStringList& names);

// The hot spot of the hand cursor in "hand.png".
inline constexpr QPoint kHandHotSpot{10, 2};
