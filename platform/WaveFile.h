#pragma once

#include <QByteArray>

// Whether `bytes` are a RIFF WAVE file of plain PCM samples: the "RIFF" and "WAVE" marks and
// a format chunk with format tag 1, looked up by content alone. Anything else (another
// encoding, a MIDI file, text) is refused before it reaches the mixer, which would try to
// play some of those too.
bool IsWavePcm(const QByteArray& bytes);
