#include "platform/AssetFileOpen.h"
#include "platform/AviClip.h"
#include "platform/Error.h"

AviClip OpenAviClip(const QString& path) {
    OpenedAsset asset = OpenedAsset::Open(path);
    if (!asset.IsOpen())
        throw Error(QStringLiteral("Cannot open file ") + path);
    // Checked before a byte is read: the file's size is the system's, not the file's word.
    if (asset.Size() > kClipCeiling)
        throw Error(
            QStringLiteral("the file %1 is larger than %2 bytes").arg(path).arg(kClipCeiling));
    return ReadAviClip(asset.Read(kClipCeiling));
}
