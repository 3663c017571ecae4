/*
 * Serialises a palette clip into a complete AVI file in memory. The frames are encoded first,
 * because the headers in front of them need the largest encoded size. Headers, frames and index
 * are then appended in file order, with list sizes written as zero and patched once the contents
 * are there. While the frames are written, their offsets are gathered in a second buffer that
 * becomes the index chunk.
 */
#include "avi_writer.h"

#include "byte_buffer.h"
#include "rle8_encoder.h"

#include <algorithm>

namespace {

constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiRle8 = 1;
constexpr uint32_t kAvifHasIndex = 0x10;
constexpr uint32_t kAviifKeyframe = 0x10;

// Rounds up to a multiple of four: 168 stays 168, 170 becomes 172.
int stride(int width) {
    return (width + 3) & ~3;
}

// An uncompressed DIB: bottom row first, each row padded to four bytes.
QByteArray dibRows(const std::vector<uint8_t>& pixels, int width, int height) {
    QByteArray out;
    for (int y = height - 1; y >= 0; --y) {
        // Needs at least width × height indices in pixels; the length is not checked here.
        out.append(reinterpret_cast<const char*>(pixels.data() + size_t(y) * size_t(width)), width);
        out.append(QByteArray(stride(width) - width, '\0'));
    }
    return out;
}

// Chunks start at even offsets, but the size field leaves the padding byte out. Seven bytes of
// data take 4 + 4 + 7 + 1 = 16 bytes in the file, with 7 as the stated size.
void chunk(ByteBuffer& out, const char (&id)[5], const QByteArray& data) {
    out.fourcc(id);
    out.u32le(uint32_t(data.size()));
    out.append(data);
    if (data.size() % 2)
        out.u8(0);
}

// A LIST chunk whose size is filled in when its contents are complete.
qsizetype beginList(ByteBuffer& out, const char (&type)[5]) {
    out.fourcc("LIST");
    const qsizetype sizeAt = out.size();
    out.u32le(0);
    out.fourcc(type);
    return sizeAt;
}

// Call it as soon as the list's contents are complete, since the size is taken from the buffer's
// current end. It counts the list type but not the size field itself, so an empty list gets 4.
void endList(ByteBuffer& out, qsizetype sizeAt) {
    out.patch32le(sizeAt, uint32_t(out.size() - sizeAt - 4));
}

QByteArray bitmapInfo(const PaletteClip& clip, AviFrames kind) {
    ByteBuffer info;
    info.u32le(40);
    info.u32le(uint32_t(clip.width));
    info.u32le(uint32_t(clip.height)); // positive: bottom-up rows
    info.u16le(1);
    info.u16le(8);
    info.u32le(kind == AviFrames::Rle8 ? kBiRle8 : kBiRgb);
    // The uncompressed size, for both kinds of frame: 168 × 43 gives 7224.
    info.u32le(uint32_t(stride(clip.width) * clip.height));
    info.u32le(0);
    info.u32le(0);
    // Must match the number of entries written below; in this header 0 stands for the full 256
    // colours.
    info.u32le(uint32_t(clip.palette.size()));
    info.u32le(0);
    for (QRgb c : clip.palette) { // RGBQUAD: blue, green, red, reserved
        info.u8(uint8_t(qBlue(c)));
        info.u8(uint8_t(qGreen(c)));
        info.u8(uint8_t(qRed(c)));
        info.u8(0);
    }
    return info.bytes();
}

} // namespace

QByteArray aviFile(const PaletteClip& clip, AviFrames kind) {
    // Uncompressed frames are DIB chunks ("db"), compressed ones "dc".
    const bool rle = kind == AviFrames::Rle8;
    const char(&frameId)[5] = rle ? "00dc" : "00db";
    std::vector<QByteArray> frames;
    uint32_t largest = 0;
    for (const std::vector<uint8_t>& pixels : clip.frames) {
        frames.push_back(rle ? encodeRle8(pixels, clip.width, clip.height)
                             : dibRows(pixels, clip.width, clip.height));
        largest = std::max(largest, uint32_t(frames.back().size()));
    }
    const uint32_t frameCount = uint32_t(frames.size());
    // framesPerSecond must not be zero. The division drops the fraction, 83333 for 12 frames a
    // second; the stream header keeps the exact rate as rate over scale, 12 / 1.
    const uint32_t microsPerFrame = uint32_t(1000000 / clip.framesPerSecond);

    ByteBuffer out;
    out.fourcc("RIFF");
    out.u32le(0);
    out.fourcc("AVI ");

    const qsizetype header = beginList(out, "hdrl");
    ByteBuffer avih;
    avih.u32le(microsPerFrame);
    avih.u32le(largest * uint32_t(clip.framesPerSecond)); // max bytes per second
    avih.u32le(0);                                        // padding granularity
    avih.u32le(kAvifHasIndex);
    avih.u32le(frameCount);
    avih.u32le(0); // initial frames
    avih.u32le(1); // streams
    // Suggested buffer size: the largest frame with its eight-byte chunk header.
    avih.u32le(largest + 8);
    avih.u32le(uint32_t(clip.width));
    avih.u32le(uint32_t(clip.height));
    for (int i = 0; i < 4; ++i)
        avih.u32le(0);
    chunk(out, "avih", avih.bytes());

    const qsizetype streamList = beginList(out, "strl");
    ByteBuffer strh;
    strh.fourcc("vids");
    if (rle)
        strh.fourcc("RLE ");
    else
        strh.u32le(0);
    strh.u32le(0); // flags
    strh.u16le(0); // priority
    strh.u16le(0); // language
    strh.u32le(0); // initial frames
    strh.u32le(1); // scale
    strh.u32le(uint32_t(clip.framesPerSecond));
    strh.u32le(0); // start
    strh.u32le(frameCount);
    strh.u32le(largest);
    strh.u32le(0xffffffffu); // quality: default
    strh.u32le(0);           // sample size: varies
    strh.u16le(0);           // frame rectangle
    strh.u16le(0);
    strh.u16le(uint16_t(clip.width));
    strh.u16le(uint16_t(clip.height));
    chunk(out, "strh", strh.bytes());
    chunk(out, "strf", bitmapInfo(clip, kind));
    endList(out, streamList);
    endList(out, header);

    const qsizetype movi = beginList(out, "movi");
    const qsizetype moviStart = movi + 4; // index offsets count from the list type "movi"
    ByteBuffer index;
    for (size_t i = 0; i < frames.size(); ++i) {
        index.fourcc(frameId);
        index.u32le(kAviifKeyframe); // every frame is complete in itself
        // Taken before chunk() appends the frame, so that it points at the frame's id. The first
        // frame gets 4, just past the list type.
        index.u32le(uint32_t(out.size() - moviStart));
        index.u32le(uint32_t(frames[i].size()));
        chunk(out, frameId, frames[i]);
    }
    endList(out, movi);
    chunk(out, "idx1", index.bytes());

    // The RIFF size leaves out the id and the size field, the first eight bytes.
    out.patch32le(4, uint32_t(out.size() - 8));
    return out.bytes();
}
