#include "../support/TestFiles.h"
#include "AviBuilder.h"
#include "platform/AssetFileOpen.h"
#include "platform/AviClip.h"
#include "platform/AviClipFrames.h"
#include "platform/Error.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace avi;

namespace {

const QString kClipsDir = QStringLiteral(KWARX_TEST_SOURCE_DIR "/platform/clips/");

// A frame as rows of colour letters, top row first.
QStringList letters(const QImage& frame) {
    static const QList<QPair<QRgb, QChar>> names{{qRgb(0, 0, 0), 'k'},
                                                 {qRgb(255, 0, 0), 'r'},
                                                 {qRgb(0, 255, 0), 'g'},
                                                 {qRgb(0, 0, 255), 'b'},
                                                 {qRgb(255, 255, 255), 'w'}};
    QStringList rows;
    for (int y = 0; y < frame.height(); ++y) {
        QString row;
        for (int x = 0; x < frame.width(); ++x) {
            QChar letter('?');
            for (const auto& [colour, name] : names)
                if (frame.pixel(x, y) == colour)
                    letter = name;
            row += letter;
        }
        rows += row;
    }
    return rows;
}

QList<QImage> allFrames(const AviClip& clip) {
    AviClipFrames frames(clip);
    QList<QImage> out{frames.Image().convertToFormat(QImage::Format_RGB32)};
    while (frames.Advance())
        out += frames.Image().convertToFormat(QImage::Format_RGB32);
    return out;
}

QString readError(const QByteArray& file) {
    try {
        ReadAviClip(file);
    } catch (const Error& e) {
        return e.message();
    }
    return {};
}

QString openError(const QString& path) {
    try {
        OpenAviClip(path);
    } catch (const Error& e) {
        return e.message();
    }
    return {};
}

Format rle(int32_t width = 4, int32_t height = 3) {
    Format f;
    f.width = width;
    f.height = height;
    f.compression = 1;
    return f;
}

} // namespace

class TestAviClip : public QObject {
    Q_OBJECT

private slots:
    void handMadeClipsShowTheirFrames_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<QStringList>>("frames");

        Format padded; // three pixels a row, padded to four bytes, bottom row first
        padded.width = 3;
        QTest::newRow("uncompressed, bottom-up, padded rows")
            << clip(padded, chunk("00db", bytes({1, 1, 1, 0, 2, 2, 2, 0, 3, 0, 3, 0})))
            << QList<QStringList>{{"bkb", "ggg", "rrr"}};
        Format topDown;
        topDown.width = 3;
        topDown.height = -3;
        QTest::newRow("uncompressed, top-down, unpadded rows")
            << clip(topDown, chunk("00db", bytes({1, 1, 1, 2, 2, 2, 3, 0, 3})))
            << QList<QStringList>{{"rrr", "ggg", "bkb"}};

        // Frame 1: a run, an absolute run of three with its pad byte, then a row ended early
        // by the end of the frame. Frame 2 moves by a delta and changes two pixels only;
        // frame 3 is empty and repeats it; frame 4 skips the bottom row by an end of line.
        const QByteArray first = bytes({4, 1, 0, 0, 0, 3, 2, 3, 2, 0, 1, 0, 0, 0, 2, 3, 0, 1});
        const QByteArray second = bytes({0, 2, 2, 1, 2, 1, 0, 1});
        const QByteArray fourth = bytes({0, 0, 4, 3, 0, 1});
        QTest::newRow("RLE8 runs, absolute runs, deltas, ends of line and frame")
            << clip(rle(), chunk("00dc", first) + chunk("00dc", second) + chunk("00dc", {}) +
                               chunk("00dc", fourth))
            << QList<QStringList>{{"bbkk", "gbgk", "rrrr"},
                                  {"bbkk", "gbrr", "rrrr"},
                                  {"bbkk", "gbrr", "rrrr"},
                                  {"bbkk", "bbbb", "rrrr"}};

        // Frames inside 'rec ' lists, padding, another stream's chunks, an index piece, an
        // odd-sized frame and its pad byte, a palette change (entry 1 becomes white) and an
        // index after the movie that is not needed.
        Format two;
        two.width = 2;
        two.height = 1;
        two.compression = 1;
        const QByteArray movie =
            chunk("JUNK", "odd") +
            list("rec ", chunk("00dc", bytes({2, 1, 0, 1, 0})) + chunk("01wb", "sound")) +
            chunk("ix00", QByteArray(24, '\0')) +
            chunk("00pc", bytes({1, 1, 0, 0, 255, 255, 255, 0})) +
            list("rec ", list("rec ", chunk("00dc", bytes({1, 2, 1, 1, 0, 1}))));
        QTest::newRow("lists, padding and unknown chunks, a palette change, an index")
            << riff(videoHeader(two) + chunk("JUNK", QByteArray(7, 'j')) + list("movi", movie) +
                    chunk("idx1", QByteArray(32, 'x')))
            << QList<QStringList>{{"rr"}, {"gw"}};
    }

    void handMadeClipsShowTheirFrames() {
        QFETCH(QByteArray, file);
        QFETCH(QList<QStringList>, frames);
        const AviClip clip = ReadAviClip(file);
        QCOMPARE(clip.frameCount, frames.size());
        QList<QStringList> shown;
        for (const QImage& frame : allFrames(clip))
            shown += letters(frame);
        QCOMPARE(shown, frames);
    }

    void rewindingShowsTheFirstFrameAgain() {
        const QByteArray file = clip(rle(2, 1), chunk("00dc", bytes({2, 1})) +
                                                    chunk("00pc", bytes({1, 1, 0, 0, 0, 0, 0, 0})) +
                                                    chunk("00dc", bytes({1, 2})));
        AviClipFrames frames(ReadAviClip(file));
        QVERIFY(frames.Advance());
        QCOMPARE(frames.Index(), 1);
        QCOMPARE(letters(frames.Image()), QStringList{"gk"});
        QVERIFY(!frames.Advance());
        QCOMPARE(frames.Index(), 1);
        frames.Rewind();
        QCOMPARE(frames.Index(), 0);
        QCOMPARE(letters(frames.Image()), QStringList{"rr"}); // the first palette, a fresh frame
    }

    void generatedClipEqualsItsUncompressedTwin() {
        const AviClip compressed = OpenAviClip(KWARX_PROGRAM_DIR "/PODST/podst4.cdm");
        const AviClip twin = OpenAviClip(KWARX_FIXTURES_DIR "/clip_rgb.avi");
        QCOMPARE(compressed.coding, AviClip::Coding::Rle8);
        QCOMPARE(twin.coding, AviClip::Coding::Uncompressed);
        QCOMPARE(compressed.size, QSize(168, 43));
        QCOMPARE(compressed.frameIntervalUs, 1000000 / 12);
        QCOMPARE(compressed.frameCount, twin.frameCount);
        const QList<QImage> a = allFrames(compressed);
        const QList<QImage> b = allFrames(twin);
        for (int i = 0; i < a.size(); ++i)
            QVERIFY2(a[i] == b[i], qPrintable(QString("frame %1 differs").arg(i + 1)));
        QVERIFY(a.first() != a.last());
    }

    // Clips that ffmpeg wrote (make_ffmpeg_clips.sh), against ffmpeg's own decoding of them.
    void ffmpegClipsShowWhatFfmpegShows_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reference");
        QTest::newRow("top-down rows") << "pal8_top_down"
                                       << "pal8_top_down";
        QTest::newRow("bottom-up rows") << "pal8_bottom_up"
                                        << "pal8_top_down";
        QTest::newRow("a new palette each frame") << "pal8_palette_changes"
                                                  << "pal8_palette_changes";
        QTest::newRow("16-bit colours") << "rgb16"
                                        << "rgb16";
        QTest::newRow("24-bit colours") << "rgb24"
                                        << "rgb24";
        QTest::newRow("24-bit colours, bottom-up rows") << "rgb24_bottom_up"
                                                        << "rgb24";
        QTest::newRow("32-bit colours") << "rgb32"
                                        << "rgb32";
    }

    void ffmpegClipsShowWhatFfmpegShows() {
        QFETCH(QString, name);
        QFETCH(QString, reference);
        const AviClip clip = OpenAviClip(kClipsDir + name + ".avi");
        QCOMPARE(clip.size, QSize(37, 21));
        QCOMPARE(clip.frameIntervalUs, 100000);
        const QByteArray rgb = ReadFile(kClipsDir + reference + ".rgb");
        const qsizetype frameBytes = 37 * 21 * 3;
        QCOMPARE(clip.frameCount, rgb.size() / frameBytes);
        const QList<QImage> frames = allFrames(clip);
        for (int i = 0; i < frames.size(); ++i) {
            const QImage expected =
                QImage(reinterpret_cast<const uchar*>(rgb.constData()) + i * frameBytes, 37, 21,
                       37 * 3, QImage::Format_RGB888)
                    .convertToFormat(QImage::Format_RGB32);
            QVERIFY2(frames[i] == expected, qPrintable(QString("frame %1 differs").arg(i + 1)));
        }
    }

    void damagedClipsAreRefused_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message");
        const QByteArray good = ReadFile(KWARX_PROGRAM_DIR "/PODST/podst4.cdm");
        const QByteArray frame = chunk("00dc", bytes({4, 1, 0, 1}));

        QTest::newRow("a text file")
            << QByteArray("Tu może być Twoja reklama!\r\n") << "not a RIFF AVI file";
        QTest::newRow("an empty file") << QByteArray() << "not a RIFF AVI file";
        QTest::newRow("cut in half") << good.left(good.size() / 2) << "the file is cut short";
        QTest::newRow("cut in the header") << good.left(100) << "the file is cut short";
        QTest::newRow("a chunk overrunning its list")
            << clip(rle(), frame + chunk("00dc", bytes({4, 1}), 1000))
            << "chunk '00dc' of 1000 bytes runs past the end of 'movi'";
        QTest::newRow("a format overrunning its list")
            << riff(list("hdrl", mainHeader(100000) +
                                     list("strl", streamHeader("vids") +
                                                      chunk("strf", QByteArray(40, '\0'), 400))) +
                    list("movi", frame))
            << "chunk 'strf' of 400 bytes runs past the end of 'strl'";
        QTest::newRow("no header list") << riff(list("movi", frame)) << "no header list 'hdrl'";
        QTest::newRow("no movie list") << riff(videoHeader(rle())) << "no movie list 'movi'";
        QTest::newRow("no frames")
            << clip(rle(), chunk("JUNK", "pad") + chunk("01dc", bytes({4, 1}))) << "no frames";
        QTest::newRow("no video stream")
            << riff(list("hdrl", mainHeader(100000) +
                                     list("strl", streamHeader("auds") + chunk("strf", "wave"))) +
                    list("movi", frame))
            << "no video stream";
        QTest::newRow("no frame rate")
            << riff(list("hdrl", mainHeader(0) + list("strl", streamHeader("vids", 1, 0) +
                                                                  streamFormat(rle()))) +
                    list("movi", frame))
            << "no frame rate";
        QTest::newRow("zero width") << clip(rle(0, 3), frame) << "the frames are 0 × 3 pixels";
        QTest::newRow("zero height") << clip(rle(4, 0), frame) << "the frames are 4 × 0 pixels";
        QTest::newRow("too wide") << clip(rle(100000, 3), frame) << "larger than the limit";
        QTest::newRow("too many pixels")
            << clip(rle(16384, 16384), frame) << "larger than the limit";
        Format deep = rle();
        deep.height = int32_t(0x80000000u); // the most negative height
        QTest::newRow("the most negative height") << clip(deep, frame) << "larger than the limit";
        Format manyColours = rle();
        manyColours.palette = QList<QRgb>(300, qRgb(1, 2, 3));
        QTest::newRow("300 palette entries")
            << clip(manyColours, frame) << "the palette has 300 entries, more than 256";
        Format fewColours = rle();
        fewColours.colourCount = 16;
        QTest::newRow("a palette cut short")
            << clip(fewColours, frame) << "the palette is cut short: 16 entries, 4 there";
        Format fourBits = rle();
        fourBits.bitCount = 4;
        QTest::newRow("4-bit frames")
            << clip(fourBits, frame) << "only 8-, 16-, 24- and 32-bit frames";
        Format jpeg = rle();
        jpeg.compression = 0x47504a4d; // "MJPG"
        QTest::newRow("another compression")
            << clip(jpeg, frame) << "frames compressed as 'MJPG'; only uncompressed and RLE8";
        QTest::newRow("RLE8 stored top-down") << clip(rle(4, -3), frame) << "bottom row first";

        QTest::newRow("an RLE run past the right edge")
            << clip(rle(), chunk("00dc", bytes({3, 1, 2, 2})))
            << "frame 1: a run of 2 pixels at column 3 of row 0 from the bottom goes past the "
               "edge of the frame";
        QTest::newRow("an RLE run above the top")
            << clip(rle(), frame + chunk("00dc", bytes({0, 0, 0, 0, 0, 0, 1, 1})))
            << "frame 2: a run of 1 pixels at column 0 of row 3";
        QTest::newRow("an absolute run past the edge")
            << clip(rle(), chunk("00dc", bytes({2, 1, 0, 3, 1, 2, 3, 0})))
            << "an absolute run of 3 pixels at column 2";
        QTest::newRow("an absolute run cut short")
            << clip(rle(), chunk("00dc", bytes({0, 4, 1, 2}))) << "cut short";
        QTest::newRow("a delta outside the frame")
            << clip(rle(), chunk("00dc", bytes({0, 2, 5, 0}))) << "moves outside the frame";
        QTest::newRow("an uncompressed frame larger than its size")
            << clip(Format{}, chunk("00db", QByteArray(14, '\1')))
            << "frame 1: the frame has 14 bytes, more than the 12 of 4 × 3 pixels";
        QTest::newRow("an uncompressed frame cut short")
            << clip(Format{}, chunk("00db", QByteArray(10, '\1')))
            << "frame 1: the frame is cut short";
        QTest::newRow("a palette change past the palette")
            << clip(rle(),
                    frame + chunk("00pc", bytes({250, 10, 0, 0}) + QByteArray(40, '\0')) + frame)
            << "the palette change after frame 1 sets entries 250 to 259";
        QTest::newRow("a palette change cut short")
            << clip(rle(), frame + chunk("00pc", bytes({0, 2, 0, 0, 1, 2, 3, 0})) + frame)
            << "the palette change after frame 1 is cut short";
        QByteArray nested = frame;
        for (int i = 0; i < 10; ++i)
            nested = list("rec ", nested);
        QTest::newRow("lists nested too deep") << clip(rle(), nested) << "nested more than 8 deep";
    }

    void damagedClipsAreRefused() {
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        const QString error = readError(file);
        QVERIFY2(error.contains(message), qPrintable(error));
    }

    // A clip read again with the bytes of the last one that decoded is not decoded through
    // again; a copy of it with one frame damaged still is, and is refused.
    void aDamagedCopyOfAGoodClipIsRefused() {
        const QByteArray secondFrame = bytes({4, 2, 0, 1});
        const QByteArray good =
            clip(rle(), chunk("00dc", bytes({4, 1, 0, 1})) + chunk("00dc", secondFrame));
        QByteArray damaged = good;
        damaged[damaged.lastIndexOf(secondFrame)] = 5;
        QCOMPARE(readError(good), QString());
        QCOMPARE(readError(good), QString());
        const QString error = readError(damaged);
        QVERIFY2(error.contains("frame 2: a run of 5 pixels"), qPrintable(error));
        QCOMPARE(readError(good), QString());
    }

    void onlyARegularFileOfBoundedSizeIsRead() {
        QTemporaryDir dir;
        const QString missing = dir.filePath("podst4.cdm");
        QCOMPARE(openError(missing), "Cannot open file " + missing);
        QCOMPARE(openError(dir.path()), "Cannot open file " + dir.path());

        // A pipe with no writer: opening it must neither wait for one nor read from it.
        const QString pipe = dir.filePath("pipe");
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QCOMPARE(openError(pipe), "Cannot open file " + pipe);

        // The size is checked before reading: a sparse file costs nothing to make.
        const QString huge = dir.filePath("huge.cdm");
        QFile big(huge);
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.resize(kClipCeiling + 1));
        big.close();
        QVERIFY(openError(huge).contains("is larger than"));

        const QString text = dir.filePath("text.cdm");
        QFile t(text);
        QVERIFY(t.open(QIODevice::WriteOnly));
        t.write("just text\n");
        t.close();
        QCOMPARE(openError(text), "not a RIFF AVI file");
    }
};

QTEST_GUILESS_MAIN(TestAviClip)
#include "test_avi_clip.moc"
