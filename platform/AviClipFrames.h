#pragma once

#include "platform/AviClip.h"

#include <QImage>

// Shows a clip's frames one after the other in one picture: 8-bit for palette frames, RGB32 for
// frames of colours. Each frame is drawn over the
// one before, since a compressed frame may leave pixels as they were, and palette changes take
// effect from the next frame on. A damaged frame raises Error; a clip that ReadAviClip
// accepted has none.
class AviClipFrames {
public:
    // Starts at the first frame.
    explicit AviClipFrames(AviClip clip);

    int Index() const { return index_; }
    int Count() const { return clip_.frameCount; }
    // The current frame, top row first, with the palette in force for it.
    const QImage& Image() const { return image_; }

    // Back to the first frame, as if the clip had just been opened.
    void Rewind();
    // Moves to the next frame; false, and nothing changes, at the last one.
    bool Advance();

private:
    void applyPaletteChange(const AviClip::Event& event);
    void decodeFrame(const AviClip::Event& event);

    AviClip clip_;
    QImage image_;
    QList<QRgb> palette_;
    size_t nextEvent_ = 0;
    int index_ = -1;
};
