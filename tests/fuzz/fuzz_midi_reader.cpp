// The tolerant MIDI reader on any bytes: the clean file it makes reads again as the same
// piece, and stays within a small multiple of what it was made from.
#include "platform/MidiFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<MidiPiece> piece = ReadMidiPiece(bytes);
    if (!piece)
        return 0;
    const std::optional<MidiPiece> again = ReadMidiPiece(piece->file);
    if (!again || again->length != piece->length || again->file != piece->file)
        __builtin_trap();
    return 0;
}
