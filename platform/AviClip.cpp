#include "platform/AviClip.h"

#include "platform/AviClipFrames.h"
#include "platform/Error.h"

#include <QMutex>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>

namespace {

// The bytes of the last clip whose frames all decoded. A clip read again with the same bytes
// (the announcements' clip, opened anew at every press of its button) decodes as it did, and
// is not decoded through again.
class DecodedClip {
public:
    static bool Is(const QByteArray& file) {
        const QMutexLocker lock(&mutex());
        return last() == file;
    }
    static void Remember(const QByteArray& file) {
        const QMutexLocker lock(&mutex());
        last() = file;
    }

private:
    static QMutex& mutex() {
        static QMutex m;
        return m;
    }
    static QByteArray& last() {
        static QByteArray bytes;
        return bytes;
    }
};

constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiRle8 = 1;
// Lists inside lists are few in a real clip; a file that nests deeper is refused before its
// nesting can exhaust the stack.
constexpr int kMaxListDepth = 8;

struct Span {
    qsizetype at = 0;
    qsizetype size = 0;
};

struct Chunk {
    QByteArray id;
    Span data;           // for lists: after the list type
    QByteArray listType; // for RIFF and LIST, else empty
};

// A four-character code as the messages show it.
QString fourccText(const QByteArray& id) {
    QString text;
    for (char c : id)
        text += (c >= 0x20 && c < 0x7f) ? QChar::fromLatin1(c) : QChar('?');
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

class RiffBytes {
public:
    explicit RiffBytes(const QByteArray& file) : file_(file) {}

    uint32_t u32(qsizetype at) const {
        const auto* p = reinterpret_cast<const uchar*>(file_.constData()) + at;
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    }
    uint16_t u16(qsizetype at) const {
        const auto* p = reinterpret_cast<const uchar*>(file_.constData()) + at;
        return uint16_t(p[0] | p[1] << 8);
    }
    int32_t i32(qsizetype at) const { return int32_t(u32(at)); }
    QByteArray fourcc(qsizetype at) const { return file_.mid(at, 4); }

    // The chunks of `list` in order. Each must lie inside the list; an odd-sized chunk is
    // followed by a pad byte, which the last chunk of a list may lack.
    void forEachChunk(Span list, const QString& listName,
                      const std::function<void(const Chunk&)>& visit) const {
        qsizetype at = list.at;
        const qsizetype end = list.at + list.size;
        while (at < end) {
            if (end - at < 8)
                throw Error(QStringLiteral("a chunk header in %1 is cut short").arg(listName));
            Chunk chunk;
            chunk.id = fourcc(at);
            const qint64 size = u32(at + 4);
            if (size > end - at - 8)
                throw Error(QStringLiteral("chunk %1 of %2 bytes runs past the end of %3")
                                .arg(fourccText(chunk.id))
                                .arg(size)
                                .arg(listName));
            chunk.data = {at + 8, qsizetype(size)};
            if (chunk.id == "LIST") {
                if (size < 4)
                    throw Error(QStringLiteral("a list in %1 has no type").arg(listName));
                chunk.listType = fourcc(at + 8);
                chunk.data = {at + 12, qsizetype(size) - 4};
            }
            visit(chunk);
            at += 8 + size + (size & 1);
        }
    }

private:
    const QByteArray& file_;
};

struct VideoStream {
    int number = -1;
    Span format;
    uint32_t scale = 0;
    uint32_t rate = 0;
};

class ClipParser {
public:
    explicit ClipParser(const QByteArray& file) : bytes_(clip_.file) { clip_.file = file; }

    AviClip parse() {
        const QByteArray& file = clip_.file;
        if (file.size() < 12 || !file.startsWith("RIFF") || bytes_.fourcc(8) != "AVI ")
            throw Error(QStringLiteral("not a RIFF AVI file"));
        const qint64 riffSize = bytes_.u32(4);
        if (riffSize < 4 || riffSize > file.size() - 8)
            throw Error(QStringLiteral("the file is cut short: its RIFF chunk claims %1 bytes, "
                                       "%2 follow its header")
                            .arg(riffSize)
                            .arg(file.size() - 8));
        std::optional<Span> header, movie;
        bytes_.forEachChunk({12, qsizetype(riffSize) - 4}, QStringLiteral("the RIFF chunk"),
                            [&](const Chunk& chunk) {
                                if (chunk.listType == "hdrl" && !header)
                                    header = chunk.data;
                                else if (chunk.listType == "movi" && !movie)
                                    movie = chunk.data;
                            });
        if (!header)
            throw Error(QStringLiteral("the clip has no header list 'hdrl'"));
        if (!movie)
            throw Error(QStringLiteral("the clip has no movie list 'movi'"));
        readHeader(*header);
        readMovie(*movie, 0);
        if (clip_.frameCount == 0)
            throw Error(QStringLiteral("the clip has no frames"));

        // Every frame is decoded once, so that a clip that opens can be played to its end.
        if (!DecodedClip::Is(file)) {
            AviClipFrames frames(clip_);
            while (frames.Advance()) {
            }
            DecodedClip::Remember(file);
        }
        return clip_;
    }

private:
    void readHeader(Span header) {
        uint32_t microsPerFrame = 0;
        bool mainHeader = false;
        int streams = 0;
        std::optional<VideoStream> video;
        bytes_.forEachChunk(header, QStringLiteral("'hdrl'"), [&](const Chunk& chunk) {
            if (chunk.id == "avih") {
                if (chunk.data.size < 4)
                    throw Error(QStringLiteral("the main header 'avih' is cut short"));
                microsPerFrame = bytes_.u32(chunk.data.at);
                mainHeader = true;
            } else if (chunk.listType == "strl") {
                const VideoStream stream = readStreamList(chunk.data, streams++);
                if (!video && stream.number >= 0)
                    video = stream;
            }
        });
        if (!mainHeader)
            throw Error(QStringLiteral("the clip has no main header 'avih'"));
        if (!video)
            throw Error(QStringLiteral("the clip has no video stream"));
        videoStream_ = video->number;
        readFormat(video->format);

        // The clip's own rate; the stream's rate where the main header gives none.
        qint64 interval = microsPerFrame;
        if (interval == 0 && video->scale != 0 && video->rate != 0)
            interval = qint64(1000000) * video->scale / video->rate;
        if (interval == 0)
            throw Error(QStringLiteral("the clip has no frame rate"));
        clip_.frameIntervalUs =
            int(std::clamp<qint64>(interval, kMinFrameIntervalUs, kMaxFrameIntervalUs));
    }

    // A video stream's number and format; number -1 for a stream of another kind.
    VideoStream readStreamList(Span list, int number) {
        VideoStream stream;
        bool video = false;
        std::optional<Span> format;
        bytes_.forEachChunk(list, QStringLiteral("'strl'"), [&](const Chunk& chunk) {
            if (chunk.id == "strh") {
                if (chunk.data.size < 28)
                    throw Error(QStringLiteral("the stream header 'strh' is cut short"));
                video = bytes_.fourcc(chunk.data.at) == "vids";
                stream.scale = bytes_.u32(chunk.data.at + 20);
                stream.rate = bytes_.u32(chunk.data.at + 24);
            } else if (chunk.id == "strf" && !format) {
                format = chunk.data;
            }
        });
        if (!video)
            return stream;
        if (!format)
            throw Error(QStringLiteral("the video stream has no format 'strf'"));
        if (number > 99)
            throw Error(QStringLiteral("the video stream is stream %1, past the last one a "
                                       "chunk name can tell, 99")
                            .arg(number));
        stream.number = number;
        stream.format = *format;
        return stream;
    }

    // The stream format: a bitmap header followed by its colour table.
    void readFormat(Span format) {
        if (format.size < 40)
            throw Error(QStringLiteral("the video format is cut short: %1 bytes").arg(format.size));
        const qsizetype at = format.at;
        const qint64 headerSize = bytes_.u32(at);
        if (headerSize < 40 || headerSize > format.size)
            throw Error(QStringLiteral("the video format's header of %1 bytes does not fit its "
                                       "%2 bytes")
                            .arg(headerSize)
                            .arg(format.size));
        const qint64 width = bytes_.i32(at + 4);
        const qint64 height = bytes_.i32(at + 8);
        const int bitCount = bytes_.u16(at + 14);
        const uint32_t compression = bytes_.u32(at + 16);
        const qint64 colours = bytes_.u32(at + 32);

        if (bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32)
            throw Error(QStringLiteral("frames of %1 bits a pixel; only 8-, 16-, 24- and 32-bit "
                                       "frames are played")
                            .arg(bitCount));
        clip_.bitCount = bitCount;
        if (compression == kBiRgb)
            clip_.coding = AviClip::Coding::Uncompressed;
        else if (compression == kBiRle8 && bitCount == 8)
            clip_.coding = AviClip::Coding::Rle8;
        else if (compression == kBiRle8)
            throw Error(QStringLiteral("RLE8 frames of %1 bits a pixel").arg(bitCount));
        else
            throw Error(QStringLiteral("frames compressed as %1; only uncompressed and RLE8 "
                                       "frames are played")
                            .arg(compression < 0x1000000 ? QString::number(compression)
                                                         : fourccText(bytes_.fourcc(at + 16))));
        const qint64 rows = std::abs(height);
        if (width <= 0 || rows == 0)
            throw Error(QStringLiteral("the frames are %1 × %2 pixels").arg(width).arg(height));
        if (width > kMaxClipSide || rows > kMaxClipSide || width * rows > kMaxClipPixels)
            throw Error(QStringLiteral("the frames of %1 × %2 pixels are larger than the limit of "
                                       "%3 pixels a side and %4 in all")
                            .arg(width)
                            .arg(rows)
                            .arg(kMaxClipSide)
                            .arg(kMaxClipPixels));
        clip_.size = QSize(int(width), int(rows));
        clip_.topDown = height < 0;
        if (clip_.topDown && clip_.coding == AviClip::Coding::Rle8)
            throw Error(QStringLiteral("RLE8 frames must be stored bottom row first"));

        // No count means all 256 colours, as many as the format holds.
        const qint64 present = (format.size - headerSize) / 4;
        if (colours > 256)
            throw Error(QStringLiteral("the palette has %1 entries, more than 256").arg(colours));
        if (colours > present)
            throw Error(QStringLiteral("the palette is cut short: %1 entries, %2 there")
                            .arg(colours)
                            .arg(present));
        const qint64 count = colours != 0 ? colours : std::min<qint64>(present, 256);
        clip_.palette = QList<QRgb>(256, qRgb(0, 0, 0));
        for (qint64 i = 0; i < count; ++i) {
            const qsizetype entry = at + headerSize + 4 * i; // blue, green, red, reserved
            const auto* p = reinterpret_cast<const uchar*>(clip_.file.constData()) + entry;
            clip_.palette[i] = qRgb(p[2], p[1], p[0]);
        }
    }

    // Frames and palette changes of the video stream, also inside 'rec ' lists; every other
    // chunk (other streams, padding, index pieces) is passed over.
    void readMovie(Span list, int depth) {
        if (depth > kMaxListDepth)
            throw Error(QStringLiteral("the movie's lists are nested more than %1 deep")
                            .arg(kMaxListDepth));
        bytes_.forEachChunk(list, depth == 0 ? QStringLiteral("'movi'") : QStringLiteral("'rec '"),
                            [&](const Chunk& chunk) {
                                if (chunk.listType == "rec ")
                                    readMovie(chunk.data, depth + 1);
                                else if (chunk.listType.isEmpty())
                                    readMovieChunk(chunk);
                            });
    }

    void readMovieChunk(const Chunk& chunk) {
        const QByteArray& id = chunk.id;
        if (id[0] < '0' || id[0] > '9' || id[1] < '0' || id[1] > '9' ||
            (id[0] - '0') * 10 + (id[1] - '0') != videoStream_)
            return;
        const QByteArray type = id.mid(2);
        if (type == "db" || type == "dc") {
            clip_.events.push_back({AviClip::Event::Kind::Frame, chunk.data.at, chunk.data.size});
            ++clip_.frameCount;
        } else if (type == "pc") {
            clip_.events.push_back(
                {AviClip::Event::Kind::PaletteChange, chunk.data.at, chunk.data.size});
        }
    }

    AviClip clip_;
    RiffBytes bytes_;
    int videoStream_ = -1;
};

} // namespace

AviClip ReadAviClip(const QByteArray& file) {
    return ClipParser(file).parse();
}
