/*
 * Reads an AVI file into an AviProbe and decodes its 8-bit frames into palette indices. probeAvi
 * takes the chunk tree from readRiff, then copies out the main header, the first stream's format
 * and colours, the frame chunks and the index. decodeFrame relies on the size, bit depth and
 * compression found there, so probeAvi must have succeeded first. Both report failure by returning
 * false with a reason in error.
 */
#include "avi_probe.h"

namespace {

constexpr uint32_t kBiRgb = 0, kBiRle8 = 1;

bool fail(QString* error, const QString& why) {
    *error = why;
    return false;
}

} // namespace

// Give it a new AviProbe: the stream list count, palette and index are added to, not cleared, and
// a failure leaves the fields read so far.
bool probeAvi(const QByteArray& file, AviProbe* clip, QString* error) {
    RiffChunk root;
    if (!readRiff(file, &root, error))
        return false;
    if (root.listType != "AVI ")
        return fail(error, "the RIFF form is not 'AVI '");
    const RiffChunk* header = root.child("hdrl");
    const RiffChunk* avih = header ? header->child("avih") : nullptr;
    if (!avih || avih->data.size() < 56)
        return fail(error, "no main header 'avih'");
    clip->microsPerFrame = le32(avih->data, 0);
    clip->totalFrames = le32(avih->data, 16);
    clip->streams = le32(avih->data, 24);
    clip->width = le32(avih->data, 32);
    clip->height = le32(avih->data, 36);

    const RiffChunk* stream = nullptr;
    for (const RiffChunk& c : header->children)
        if (c.listType == "strl") {
            ++clip->streamLists;
            stream = stream ? stream : &c;
        }
    const RiffChunk* strh = stream ? stream->child("strh") : nullptr;
    const RiffChunk* strf = stream ? stream->child("strf") : nullptr;
    if (!strh || strh->data.size() < 48 || !strf || strf->data.size() < 40)
        return fail(error, "no stream header and format");
    clip->streamType = strh->data.mid(0, 4);
    clip->handler = strh->data.mid(4, 4);
    clip->streamLength = le32(strh->data, 32);

    const QByteArray& f = strf->data;
    clip->formatSize = le32(f, 0);
    clip->bitmapWidth = int32_t(le32(f, 4));
    // The sign matters: a negative height means rows stored top-down, which decodeFrame turns
    // away.
    clip->bitmapHeight = int32_t(le32(f, 8));
    clip->bitCount = le16(f, 14);
    clip->compression = le32(f, 16);
    clip->colourCount = le32(f, 32);
    // A count of 0 means the full 256 colours of an 8-bit bitmap. With a 40-byte header the format
    // must then hold 40 + 1024 = 1064 bytes.
    const uint32_t colours = clip->colourCount ? clip->colourCount : 256;
    if (colours > 256 || f.size() < qsizetype(clip->formatSize + 4 * colours))
        return fail(error, "the colour table does not fit the stream format");
    for (uint32_t i = 0; i < colours; ++i) {
        const qsizetype at = clip->formatSize + 4 * i;
        // Entries are stored as blue, green, red and one unused byte.
        clip->palette.append(qRgb(uint8_t(f[at + 2]), uint8_t(f[at + 1]), uint8_t(f[at])));
    }

    const RiffChunk* movi = root.child("movi");
    if (!movi)
        return fail(error, "no 'movi' list");
    // movi->offset points just past the list type, while index offsets are counted from that type.
    clip->moviTypeOffset = movi->offset - 4;
    clip->frames = movi->children;

    if (const RiffChunk* idx1 = root.child("idx1"))
        for (qsizetype at = 0; at + 16 <= idx1->data.size(); at += 16)
            clip->index.push_back({idx1->data.mid(at, 4), le32(idx1->data, at + 4),
                                   le32(idx1->data, at + 8), le32(idx1->data, at + 12)});
    return true;
}

bool decodeFrame(const AviProbe& clip, const QByteArray& frame, std::vector<uint8_t>* pixels,
                 QString* error) {
    const int w = clip.bitmapWidth, h = clip.bitmapHeight;
    if (clip.bitCount != 8 || w <= 0 || h <= 0)
        return fail(error, "not a bottom-up 8-bit bitmap");
    pixels->assign(size_t(w) * size_t(h), 0);
    // Turns rows counted from the bottom into top-first storage: with w = 4 and h = 3, x = 1 in
    // bottom row 0 lands at 2 * 4 + 1 = 9.
    auto at = [&](int x, int rowFromBottom) -> uint8_t& {
        return (*pixels)[size_t(h - 1 - rowFromBottom) * size_t(w) + size_t(x)];
    };
    if (clip.compression == kBiRgb) {
        // Rows are padded to a multiple of four bytes, so w = 5 gives a stride of 8 and three
        // bytes skipped per row.
        const int stride = (w + 3) & ~3;
        if (frame.size() != qsizetype(stride) * h)
            return fail(
                error, QString("frame of %1 bytes, expected %2").arg(frame.size()).arg(stride * h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                at(x, y) = uint8_t(frame[qsizetype(y) * stride + x]);
        return true;
    }
    if (clip.compression != kBiRle8)
        return fail(error, "neither BI_RGB nor BI_RLE8");

    // Every pixel must be written exactly once by the frame's own codes.
    std::vector<bool> written(pixels->size(), false);
    int x = 0, y = 0;
    qsizetype i = 0;
    auto put = [&](uint8_t index) {
        // A run may not wrap into the next row; only an end-of-line or delta code changes y.
        if (x >= w || y >= h)
            return false;
        at(x, y) = index;
        written[size_t(h - 1 - y) * size_t(w) + size_t(x)] = true;
        ++x;
        return true;
    };
    while (true) {
        if (i + 2 > frame.size())
            return fail(error, "the frame ends without an end-of-bitmap code");
        const uint8_t count = uint8_t(frame[i]), value = uint8_t(frame[i + 1]);
        i += 2;
        if (count > 0) {
            for (int k = 0; k < count; ++k)
                if (!put(value))
                    return fail(error, QString("a run passes the right edge in row %1").arg(y));
        } else if (value == 0) { // end of line
            x = 0;
            ++y;
        } else if (value == 1) { // end of bitmap
            break;
        } else if (value == 2) { // delta
            if (i + 2 > frame.size())
                return fail(error, "a truncated delta");
            // A delta moves right and up without writing. A position outside the frame is noticed
            // only at the next put.
            x += uint8_t(frame[i]);
            y += uint8_t(frame[i + 1]);
            i += 2;
        } else { // absolute run
            if (i + value > frame.size())
                return fail(error, "a truncated absolute run");
            for (int k = 0; k < value; ++k)
                if (!put(uint8_t(frame[i + k])))
                    return fail(error,
                                QString("an absolute run passes the right edge in row %1").arg(y));
            // Absolute runs are padded to an even length, so 3 indices take 4 bytes.
            i += value + (value % 2);
        }
    }
    if (i != frame.size())
        return fail(error, QString("%1 bytes after the end-of-bitmap code").arg(frame.size() - i));
    // Catches pixels that a delta, or an early end of line or bitmap, passed over.
    for (bool done : written)
        if (!done)
            return fail(error, "the frame leaves pixels unwritten");
    return true;
}
