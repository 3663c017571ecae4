#pragma once

#include <QByteArray>
#include <optional>

// The longest effect the mixer is given, in seconds: far above any short sound, short enough
// that what the mixer makes of it at its own rate (44.1 kHz stereo, 16-bit: 5 MB) is made
// within a tenth of a second, whatever the rate of the file. A wave of few bytes at a rate of a
// few hertz would otherwise become gigabytes.
inline constexpr qint64 kLongestEffectSeconds = 30;

// The bytes of a RIFF WAVE file of plain PCM samples as the mixer may be given them, or
// nothing when `bytes` are no such file. The file is recognised by content alone: the "RIFF"
// and "WAVE" marks, a format chunk with format tag 1, then a data chunk. Anything else
// (another encoding, a MIDI file, text) is refused before it reaches the mixer, which would
// try to play some of those too. The format must say what it is: at least one channel, a
// rate, 8 to 32 bits a sample, and a block (one frame of every channel) of exactly the bytes
// of its samples; the data a whole number of blocks, and no longer than kLongestEffectSeconds.
// No size the file declares is trusted: a data chunk that promises more than is there, as in
// a file cut short, is given the size of the whole blocks that are there, so the mixer never
// sets out to read or hold more.
std::optional<QByteArray> PlayableWavePcm(const QByteArray& bytes);
