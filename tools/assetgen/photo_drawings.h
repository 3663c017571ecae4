// The drawings behind the article photos; each one fills a picture of the given size.
#pragma once

#include <QImage>
#include <QSize>

// Hardware, as if photographed on a studio table.
QImage tunerCardPhoto(QSize size); // a TV tuner card
QImage gamepadPhoto(QSize size);   // a gamepad
QImage trackballPhoto(QSize size); // a trackball
QImage dvdDiscPhoto(QSize size);   // a DVD disc
QImage neuroChipPhoto(QSize size); // a processor grown with living neurons

// Game screens.
QImage panzerGeneralScreen(QSize size); // hex map of a war game
QImage speedwayScreen(QSize size);      // a racing game
QImage imperiumScreen(QSize size);      // a space strategy game
QImage gettysburgScreen(QSize size);    // a battlefield of 1863
QImage empiresScreen(QSize size);       // an ancient-times strategy game

// Maps.
QImage bermudaMap(QSize size); // the Bermuda triangle
