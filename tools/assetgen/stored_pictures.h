// The pictures stored inside the program: splash art, logo tile, icons, texture, glyphs, cursor.
#pragma once

#include <QImage>
#include <QRgb>

// The logo tile's transparent colour: where the logo has it, the menu column shows through.
constexpr QRgb kLogoKey = 0xff009848; // RGB (0, 152, 72)

// The two greys of the credits panel's texture.
constexpr QRgb kTextureDark = 0xffe4e4e4;  // RGB (228, 228, 228)
constexpr QRgb kTextureLight = 0xfffcfcfc; // RGB (252, 252, 252)

// The hand cursor's hot spot: the tip of its index finger.
constexpr int kHandHotSpotX = 10;
constexpr int kHandHotSpotY = 2;

QImage splashPicture();   // 393 × 71, 256 colours
QImage logoTile();        // 90 × 81, 256 colours, background kLogoKey
QImage appIcon(int size); // 16 to 128 pixels; 32 is the tray icon in 16 colours
QImage creditsTexture();  // 136 × 114, two colours, tiles seamlessly

QImage checkBoxGlyph(int state);  // 19 × 14, 16 colours: 0 unchecked, 1 checked, 2 grayed
QImage acceptGlyph(bool enabled); // 16 × 16
QImage handCursor();              // 32 × 32
