#include "platform/MusicFile.h"

#include "platform/AssetFileOpen.h"
#include "platform/Error.h"

MidiPiece ReadMusicFile(const QString& fileName) {
    OpenedAsset file = OpenedAsset::Open(fileName);
    if (!file.IsOpen())
        throw Error(QStringLiteral("Cannot open the file %1").arg(fileName));
    std::optional<MidiPiece> piece;
    if (file.Size() <= kMusicCeiling) {
        try {
            piece = ReadMidiPiece(file.Read(kMusicCeiling));
        } catch (const Error&) {
            throw Error(QStringLiteral("Cannot open the file %1").arg(fileName));
        }
    }
    if (!piece)
        throw Error(QStringLiteral("%1 is not a MIDI sequence").arg(fileName));
    return std::move(*piece);
}
