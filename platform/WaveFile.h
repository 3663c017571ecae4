#pragma once

#include <QByteArray>
#include <optional>

// The bytes of a RIFF WAVE file of plain PCM samples as the mixer may be given them, or
// nothing when `bytes` are no such file. The file is recognised by content alone: the "RIFF"
// and "WAVE" marks, a format chunk with format tag 1, then a data chunk. Anything else
// (another encoding, a MIDI file, text) is refused before it reaches the mixer, which would
// try to play some of those too. No size the file declares is trusted: a data chunk that
// promises more than is there, as in a file cut short, is given the size of the samples that
// are there, so the mixer never sets out to read or hold more.
std::optional<QByteArray> PlayableWavePcm(const QByteArray& bytes);
