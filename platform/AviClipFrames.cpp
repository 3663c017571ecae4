#include "platform/AviClipFrames.h"

#include "platform/DibFrames.h"
#include "platform/Error.h"

AviClipFrames::AviClipFrames(AviClip clip) : clip_(std::move(clip)) {
    image_ =
        QImage(clip_.size, clip_.bitCount == 8 ? QImage::Format_Indexed8 : QImage::Format_RGB32);
    if (image_.isNull())
        throw Error(QStringLiteral("no memory for frames of %1 × %2 pixels")
                        .arg(clip_.size.width())
                        .arg(clip_.size.height()));
    Rewind();
}

void AviClipFrames::Rewind() {
    palette_ = clip_.palette;
    image_.fill(0u);
    nextEvent_ = 0;
    index_ = -1;
    Advance();
}

bool AviClipFrames::Advance() {
    if (index_ + 1 >= clip_.frameCount)
        return false;
    while (nextEvent_ < clip_.events.size()) {
        const AviClip::Event& event = clip_.events[nextEvent_++];
        if (event.kind == AviClip::Event::Kind::PaletteChange) {
            applyPaletteChange(event);
            continue;
        }
        ++index_;
        decodeFrame(event);
        if (image_.format() == QImage::Format_Indexed8)
            image_.setColorTable(palette_);
        return true;
    }
    return false;
}

void AviClipFrames::decodeFrame(const AviClip::Event& event) {
    // An empty frame chunk repeats the frame before it.
    if (event.size == 0)
        return;
    const uchar* data = reinterpret_cast<const uchar*>(clip_.file.constData()) + event.at;
    const QString problem =
        clip_.coding == AviClip::Coding::Rle8
            ? DecodeRle8Frame(data, event.size, image_)
            : DecodeUncompressedFrame(data, event.size, clip_.topDown, clip_.bitCount, image_);
    if (!problem.isEmpty())
        throw Error(QStringLiteral("frame %1: %2").arg(index_ + 1).arg(problem));
}

// A palette change holds one or more groups: the first entry to change, the number of entries
// (0 for all 256), two bytes of flags, then the entries as red, green, blue, flags.
void AviClipFrames::applyPaletteChange(const AviClip::Event& event) {
    const uchar* data = reinterpret_cast<const uchar*>(clip_.file.constData()) + event.at;
    const QString where = QStringLiteral("the palette change after frame %1").arg(index_ + 1);
    qsizetype at = 0;
    while (at < event.size) {
        if (event.size - at < 4)
            throw Error(where + QStringLiteral(" is cut short"));
        const int first = data[at];
        const int count = data[at + 1] == 0 ? 256 : data[at + 1];
        at += 4;
        if (first + count > 256)
            throw Error(where + QStringLiteral(" sets entries %1 to %2 of a palette of 256")
                                    .arg(first)
                                    .arg(first + count - 1));
        if (event.size - at < 4 * count)
            throw Error(where + QStringLiteral(" is cut short"));
        for (int i = 0; i < count; ++i, at += 4)
            palette_[first + i] = qRgb(data[at], data[at + 1], data[at + 2]);
    }
}
