#pragma once

#include "platform/MidiFile.h"

#include <QString>

// The piece in the music file `fileName`, or the sequencer's error: "Cannot open the file …"
// when the file cannot be opened or read, "… is not a MIDI sequence" when it holds no music
// (also when it is too large to be any).
MidiPiece ReadMusicFile(const QString& fileName);
