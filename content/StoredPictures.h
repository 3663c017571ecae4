#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

// The pictures stored inside the program: splash, logo tile, icons, textures, glyphs, cursor.
QImage StoredPicture(const QString& name);

// The hot spot of the hand cursor in "hand.png".
inline constexpr QPoint kHandHotSpot{10, 2};
