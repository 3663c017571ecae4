#pragma once

#include <QByteArray>
#include <optional>

// The length in ticks of a Standard MIDI File: the end of its longest track. Empty when the
// bytes are not a MIDI sequence the synthesizer can play: no "MThd" header, time counted in
// SMPTE frames, or a track whose events cannot be read to its end.
std::optional<qint64> MidiSequenceLength(const QByteArray& bytes);
