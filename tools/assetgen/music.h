// The music: the background piece and a short test piece for the music tests.
#pragma once

#include <QByteArray>

// "kwarx.dmd": a General MIDI piece in A minor, about 105 seconds, that loops cleanly.
QByteArray kwarxTheme();

// Four piano notes a quarter of a second apart; the track ends at exactly one second.
QByteArray loopTestPiece();
