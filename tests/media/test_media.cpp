// The generated media, checked by content: every asset file of the program directory, the
// pictures stored inside the program and the fixtures of the other tests.
#include "../support/TestFiles.h"
#include "avi_probe.h"
#include "jpeg_probe.h"
#include "music_level.h"
#include "platform/AudioOutput.h"
#include "platform/Error.h"
#include "platform/FluidSynthSequencer.h"
#include "platform/JpegDecoder.h"
#include "riff_reader.h"
#include "smf_reader.h"
#include "tools/assetgen/theme_harmony.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <map>
#include <string_view>

namespace {

const QString kProgramDir = QStringLiteral(KWARX_PROGRAM_DIR);
const QString kFixturesDir = QStringLiteral(KWARX_FIXTURES_DIR);
const QString kPicturesDir = QStringLiteral(KWARX_PICTURES_DIR);

QStringList photoNames() {
    QStringList names;
    for (int n = 1; n <= 11; ++n)
        names << QString("PHOTOS/photo%1.cdm").arg(n);
    return names;
}

QSet<QRgb> coloursOf(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            colours.insert(argb.pixel(x, y));
    return colours;
}

bool opaqueAt(const QImage& image, int x, int y) {
    return qAlpha(image.pixel(x, y)) == 255;
}

struct NoteCheck {
    int notes = 0;
    int hanging = 0;     // notes still sounding at the End of Track
    int endsOfTrack = 0; // per track: exactly one, and last
    bool endIsLast = true;
};

NoteCheck checkNotes(const std::vector<SmfEvent>& track) {
    NoteCheck check;
    std::map<int, int> sounding; // channel * 128 + key -> count
    for (size_t i = 0; i < track.size(); ++i) {
        const SmfEvent& e = track[i];
        if (e.status == 0xff && e.type == 0x2f) {
            ++check.endsOfTrack;
            check.endIsLast = check.endIsLast && i + 1 == track.size();
            continue;
        }
        const int kind = e.status & 0xf0, key = (e.status & 0x0f) * 128 + e.type;
        if (kind == 0x90 && e.value > 0) {
            ++sounding[key];
            ++check.notes;
        } else if ((kind == 0x80 || (kind == 0x90 && e.value == 0)) && sounding[key] > 0) {
            --sounding[key];
        }
    }
    for (const auto& [key, count] : sounding)
        check.hanging += count;
    return check;
}

// "Am" -> 9, "F#" -> 6: the pitch class of a chord name's root.
int rootOf(std::string_view chord) {
    static constexpr int naturals[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    int root = naturals[chord[0] - 'A'];
    if (chord.size() > 1 && chord[1] == '#')
        ++root;
    if (chord.size() > 1 && chord[1] == 'b')
        --root;
    return (root + 12) % 12;
}

// The roots of the music's chords, one per bar, from the generator's own chord table.
std::vector<int> rootsByBar() {
    std::vector<int> roots;
    for (std::string_view section : kThemeHarmony)
        for (const QString& chord : QString::fromLatin1(section.data(), qsizetype(section.size()))
                                        .split(' ', Qt::SkipEmptyParts))
            roots.push_back(rootOf(chord.toStdString()));
    return roots;
}

uint32_t ticksPerBar(const SmfFile& smf) {
    for (const auto& track : smf.tracks)
        for (const SmfEvent& e : track)
            if (e.status == 0xff && e.type == 0x58 && e.data.size() >= 2)
                return uint32_t(uint8_t(e.data[0]) * smf.ticksPerQuarter * 4 >> uint8_t(e.data[1]));
    return uint32_t(4 * smf.ticksPerQuarter);
}

struct Note {
    uint32_t tick;
    int key;
};

// The notes of the channel that plays a General MIDI bass (programs 33 to 40).
std::vector<Note> bassNotes(const SmfFile& smf) {
    int bassChannel = -1;
    for (const auto& track : smf.tracks)
        for (const SmfEvent& e : track)
            if ((e.status & 0xf0) == 0xc0 && e.type >= 32 && e.type <= 39)
                bassChannel = e.status & 0x0f;
    std::vector<Note> notes;
    for (const auto& track : smf.tracks)
        for (const SmfEvent& e : track)
            if ((e.status & 0xf0) == 0x90 && e.value > 0 && (e.status & 0x0f) == bassChannel)
                notes.push_back({e.tick, e.type});
    std::sort(notes.begin(), notes.end(),
              [](const Note& a, const Note& b) { return a.tick < b.tick; });
    return notes;
}

} // namespace

class TestMedia : public QObject {
    Q_OBJECT

private slots:
    void assetFilesAreOfTheirKind_data();
    void assetFilesAreOfTheirKind();
    void titlePicturesHaveTheirSizes_data();
    void titlePicturesHaveTheirSizes();
    void jpegsDecodeLikeTheReader_data();
    void jpegsDecodeLikeTheReader();
    void photosCoverTheViewersCases();
    void soundEffectsAreShortCleanPcm_data();
    void soundEffectsAreShortCleanPcm();
    void clipsAreSilentPaletteVideo_data();
    void clipsAreSilentPaletteVideo();
    void compressedClipShowsTheSameFramesAsTheFixture();
    void musicHasItsLength_data();
    void musicHasItsLength();
    void themeIsArrangedForSeveralInstruments();
    void bassPlaysTheRootsOfTheChords();
    void musicIsAudibleWithoutClipping();
    void storedPicturesHaveTheirSizesAndColours_data();
    void storedPicturesHaveTheirSizesAndColours();
    void logoHasTheTransparentColourAroundIt();
    void creditsTextureUsesExactlyItsTwoGreys();
    void handCursorPointsWithItsIndexFinger();
    void glyphsShowTheirStates();
    void ffprobeReadsTheClips_data();
    void ffprobeReadsTheClips();
    void ffmpegDecodesBothClipsAlike();
    void generatorWritesTheSameBytesEveryRun();
};

void TestMedia::assetFilesAreOfTheirKind_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    for (int n = 1; n <= 4; ++n)
        QTest::newRow(qPrintable(QString("dzwiek%1").arg(n)))
            << QString("DZWIEK/dzwiek%1.dmd").arg(n) << "wave";
    for (int n : {1, 2, 3, 5})
        QTest::newRow(qPrintable(QString("podst%1").arg(n)))
            << QString("PODST/podst%1.cdm").arg(n) << "jpeg";
    QTest::newRow("podst4") << "PODST/podst4.cdm"
                            << "avi";
    for (const QString& name : photoNames())
        QTest::newRow(qPrintable(name)) << name << "jpeg";
    QTest::newRow("kwarx.dmd") << "kwarx.dmd"
                               << "midi";
}

void TestMedia::assetFilesAreOfTheirKind() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    const QByteArray file = ReadFile(kProgramDir + "/" + name);
    QVERIFY2(!file.isEmpty(), qPrintable(name + " is missing or empty"));
    QString error;
    if (kind == "jpeg") {
        JpegHeader header;
        QVERIFY2(readJpegHeader(file, &header, &error), qPrintable(error));
        QVERIFY2(header.jfif, "no JFIF APP0 segment right after the start of image");
    } else if (kind == "wave") {
        RiffChunk root;
        QVERIFY2(readRiff(file, &root, &error), qPrintable(error));
        QCOMPARE(root.listType, QByteArray("WAVE"));
        const RiffChunk* format = root.child("fmt ");
        QVERIFY(format && format->data.size() >= 16);
        QCOMPARE(le16(format->data, 0), 1);   // PCM
        QCOMPARE(le16(format->data, 14), 16); // bits per sample
    } else if (kind == "avi") {
        AviProbe clip;
        QVERIFY2(probeAvi(file, &clip, &error), qPrintable(error));
        QCOMPARE(clip.streamLists, 1);
        QCOMPARE(clip.streamType, QByteArray("vids"));
        QCOMPARE(clip.compression, 1u); // BI_RLE8
    } else {
        SmfFile smf;
        QVERIFY2(readSmf(file, &smf, &error), qPrintable(error));
        QCOMPARE(smf.format, 1);
        QVERIFY(smf.tracks.size() >= 2);
    }
}

void TestMedia::titlePicturesHaveTheirSizes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("menu column") << "PODST/podst3.cdm" << 105 << 463;
    QTest::newRow("magazine title") << "PODST/podst1.cdm" << 439 << 80;
    QTest::newRow("issue banner") << "PODST/podst2.cdm" << 400 << 85;
    QTest::newRow("footer") << "PODST/podst5.cdm" << 356 << 44;
}

void TestMedia::titlePicturesHaveTheirSizes() {
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(int, height);
    JpegHeader header;
    QString error;
    QVERIFY2(readJpegHeader(ReadFile(kProgramDir + "/" + name), &header, &error),
             qPrintable(error));
    QCOMPARE(header.width, width);
    QCOMPARE(header.height, height);
    QCOMPARE(header.frameMarker, 0xc0); // baseline
    QCOMPARE(header.components, 3);
}

void TestMedia::jpegsDecodeLikeTheReader_data() {
    QTest::addColumn<QString>("name");
    for (int n : {1, 2, 3, 5})
        QTest::newRow(qPrintable(QString("podst%1").arg(n))) << QString("PODST/podst%1.cdm").arg(n);
    for (const QString& name : photoNames())
        QTest::newRow(qPrintable(name)) << name;
}

void TestMedia::jpegsDecodeLikeTheReader() {
    QFETCH(QString, name);
    const QByteArray file = ReadFile(kProgramDir + "/" + name);
    JpegHeader header;
    QString error;
    QVERIFY2(readJpegHeader(file, &header, &error), qPrintable(error));
    // The reader's own decoder, which already fails at the first warning.
    try {
        QCOMPARE(DecodeJpegFile(kProgramDir + "/" + name).size(),
                 QSize(header.width, header.height));
    } catch (const Error& e) {
        QFAIL(qPrintable(e.message()));
    }
}

void TestMedia::photosCoverTheViewersCases() {
    // The viewer scrolls a photo larger than the screen and centres one smaller than its
    // window; grey-scale and progressive files must go through the same decoder.
    bool larger = false, smaller = false, grey = false, progressive = false;
    for (const QString& name : photoNames()) {
        JpegHeader h;
        QString error;
        QVERIFY2(readJpegHeader(ReadFile(kProgramDir + "/" + name), &h, &error), qPrintable(error));
        larger = larger || (h.width > 1920 && h.height > 1080);
        smaller = smaller || (h.width < 427 && h.height < 273);
        grey = grey || h.components == 1;
        progressive = progressive || h.frameMarker == 0xc2;
    }
    QVERIFY2(larger, "no photo larger than 1920 × 1080");
    QVERIFY2(smaller, "no photo smaller than 427 × 273");
    QVERIFY2(grey, "no grey-scale photo");
    QVERIFY2(progressive, "no progressive photo");
}

void TestMedia::soundEffectsAreShortCleanPcm_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("swellsIn"); // a soft start rather than a strike
    QTest::newRow("page turn") << 1 << true;
    QTest::newRow("jump") << 2 << true;
    QTest::newRow("button") << 3 << false;
    QTest::newRow("list choice") << 4 << false;
}

void TestMedia::soundEffectsAreShortCleanPcm() {
    QFETCH(int, n);
    QFETCH(bool, swellsIn);
    RiffChunk root;
    QString error;
    QVERIFY2(
        readRiff(ReadFile(kProgramDir + QString("/DZWIEK/dzwiek%1.dmd").arg(n)), &root, &error),
        qPrintable(error));
    const RiffChunk* format = root.child("fmt ");
    const RiffChunk* data = root.child("data");
    QVERIFY(format && data);
    const int channels = le16(format->data, 2);
    const uint32_t rate = le32(format->data, 4);
    const int align = le16(format->data, 12);
    QCOMPARE(channels, 1);
    QVERIFY2(rate == 22050 || rate == 44100, qPrintable(QString::number(rate)));
    QCOMPARE(align, 2);
    QCOMPARE(le32(format->data, 8), rate * 2);

    const double seconds = double(data->data.size()) / align / rate;
    QVERIFY2(seconds >= 0.1 && seconds <= 0.6, qPrintable(QString("%1 s").arg(seconds)));
    const qsizetype count = data->data.size() / 2;
    int peak = 0;
    for (qsizetype i = 0; i < count; ++i)
        peak = std::max(peak, std::abs(int(int16_t(le16(data->data, 2 * i)))));
    QVERIFY2(peak > 3000, "the effect is (nearly) silent");
    QVERIFY2(peak < 32767, "the effect clips");
    // Faded in and out: no click at either end.
    QVERIFY(std::abs(int(int16_t(le16(data->data, 0)))) < 200);
    QVERIFY(std::abs(int(int16_t(le16(data->data, 2 * (count - 1))))) < 200);
    if (swellsIn) {
        int early = 0; // the first 5 ms stay under half the peak
        for (qsizetype i = 0; i < qsizetype(rate / 200) && i < count; ++i)
            early = std::max(early, std::abs(int(int16_t(le16(data->data, 2 * i)))));
        QVERIFY2(early < peak / 2,
                 qPrintable(QString("%1 of %2 in the first 5 ms").arg(early).arg(peak)));
    }
}

void TestMedia::clipsAreSilentPaletteVideo_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<uint>("compression");
    QTest::addColumn<QByteArray>("frameId");
    QTest::newRow("announcement, RLE8")
        << kProgramDir + "/PODST/podst4.cdm" << 1u << QByteArray("00dc");
    QTest::newRow("fixture, uncompressed")
        << kFixturesDir + "/clip_rgb.avi" << 0u << QByteArray("00db");
}

void TestMedia::clipsAreSilentPaletteVideo() {
    QFETCH(QString, path);
    QFETCH(uint, compression);
    QFETCH(QByteArray, frameId);
    AviProbe clip;
    QString error;
    QVERIFY2(probeAvi(ReadFile(path), &clip, &error), qPrintable(error));
    QCOMPARE(clip.streams, 1u);
    QCOMPARE(clip.streamLists, 1);
    QCOMPARE(clip.streamType, QByteArray("vids"));
    QVERIFY(clip.handler == QByteArray(4, '\0') || clip.handler == "RLE ");
    QCOMPARE(clip.compression, compression);
    QCOMPARE(clip.bitCount, 8u);
    QCOMPARE(clip.formatSize, 40u);
    QVERIFY(!clip.palette.isEmpty() && clip.palette.size() <= 256);
    QCOMPARE(uint32_t(clip.bitmapWidth), clip.width);
    QCOMPARE(uint32_t(clip.bitmapHeight), clip.height);
    QVERIFY2(std::abs(int(clip.width) - 168) <= 8 && std::abs(int(clip.height) - 43) <= 4,
             qPrintable(QString("%1 × %2").arg(clip.width).arg(clip.height)));
    const double seconds = clip.totalFrames * clip.microsPerFrame / 1e6;
    QVERIFY2(seconds >= 2 && seconds <= 4, qPrintable(QString("%1 s").arg(seconds)));
    QVERIFY(clip.microsPerFrame >= 1000000 / 15 && clip.microsPerFrame <= 1000000 / 10);

    // Every chunk of the movie is a frame of stream 0, and the index finds each one.
    QCOMPARE(qsizetype(clip.frames.size()), qsizetype(clip.totalFrames));
    QCOMPARE(clip.streamLength, clip.totalFrames);
    QCOMPARE(qsizetype(clip.index.size()), qsizetype(clip.frames.size()));
    QVERIFY(clip.index.front().flags & 0x10); // AVIIF_KEYFRAME
    for (size_t i = 0; i < clip.frames.size(); ++i) {
        QCOMPARE(clip.frames[i].id, frameId);
        QCOMPARE(clip.index[i].id, frameId);
        QCOMPARE(qsizetype(clip.index[i].offset), clip.frames[i].offset - 8 - clip.moviTypeOffset);
        QCOMPARE(qsizetype(clip.index[i].size), clip.frames[i].data.size());
        std::vector<uint8_t> pixels;
        QVERIFY2(decodeFrame(clip, clip.frames[i].data, &pixels, &error),
                 qPrintable(QString("frame %1: %2").arg(i).arg(error)));
        QVERIFY(*std::max_element(pixels.begin(), pixels.end()) < clip.palette.size());
    }
}

void TestMedia::compressedClipShowsTheSameFramesAsTheFixture() {
    AviProbe rle, raw;
    QString error;
    QVERIFY2(probeAvi(ReadFile(kProgramDir + "/PODST/podst4.cdm"), &rle, &error),
             qPrintable(error));
    QVERIFY2(probeAvi(ReadFile(kFixturesDir + "/clip_rgb.avi"), &raw, &error), qPrintable(error));
    QCOMPARE(rle.palette, raw.palette);
    QCOMPARE(rle.frames.size(), raw.frames.size());
    std::vector<uint8_t> previous;
    int changes = 0;
    for (size_t i = 0; i < rle.frames.size(); ++i) {
        std::vector<uint8_t> a, b;
        QVERIFY2(decodeFrame(rle, rle.frames[i].data, &a, &error), qPrintable(error));
        QVERIFY2(decodeFrame(raw, raw.frames[i].data, &b, &error), qPrintable(error));
        QVERIFY2(a == b, qPrintable(QString("frame %1 differs").arg(i)));
        changes += a != previous;
        previous = a;
        QVERIFY(rle.frames[i].data.size() < raw.frames[i].data.size());
    }
    QCOMPARE(changes, int(rle.frames.size())); // an animation, not a still
}

void TestMedia::musicHasItsLength_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<double>("shortest");
    QTest::addColumn<double>("longest");
    QTest::newRow("background music") << kProgramDir + "/kwarx.dmd" << 60.0 << 120.0;
    QTest::newRow("loop test piece") << kFixturesDir + "/loop_test.mid" << 0.999 << 1.001;
}

void TestMedia::musicHasItsLength() {
    QFETCH(QString, path);
    QFETCH(double, shortest);
    QFETCH(double, longest);
    SmfFile smf;
    QString error;
    QVERIFY2(readSmf(ReadFile(path), &smf, &error), qPrintable(error));
    const double seconds = secondsAt(smf, endTick(smf));
    QVERIFY2(seconds >= shortest && seconds <= longest, qPrintable(QString("%1 s").arg(seconds)));

    // It ends cleanly: each track closes with one End of Track and leaves no note sounding,
    // and the last note has stopped before the end, so the loop starts afresh.
    uint32_t lastNoteOff = 0;
    int notes = 0;
    for (const auto& track : smf.tracks) {
        const NoteCheck check = checkNotes(track);
        QCOMPARE(check.endsOfTrack, 1);
        QVERIFY(check.endIsLast);
        QCOMPARE(check.hanging, 0);
        notes += check.notes;
        for (const SmfEvent& e : track)
            if ((e.status & 0xf0) == 0x80 || ((e.status & 0xf0) == 0x90 && e.value == 0))
                lastNoteOff = std::max(lastNoteOff, e.tick);
    }
    QVERIFY(notes >= 4);
    QVERIFY(lastNoteOff <= endTick(smf));
}

void TestMedia::themeIsArrangedForSeveralInstruments() {
    SmfFile smf;
    QString error;
    QVERIFY2(readSmf(ReadFile(kProgramDir + "/kwarx.dmd"), &smf, &error), qPrintable(error));
    QVERIFY(smf.tracks.size() >= 4); // the conductor and one track per instrument
    QSet<int> playing, programmed;
    for (const auto& track : smf.tracks)
        for (const SmfEvent& e : track) {
            const int channel = e.status & 0x0f;
            if ((e.status & 0xf0) == 0x90 && e.value > 0) {
                playing.insert(channel);
                if (channel != 9)
                    QVERIFY2(programmed.contains(channel),
                             qPrintable(QString("channel %1 plays before its program is set")
                                            .arg(channel + 1)));
            } else if ((e.status & 0xf0) == 0xc0) {
                programmed.insert(channel);
            }
        }
    QVERIFY2(playing.contains(9), "no drums on channel 10");
    QVERIFY2(playing.size() >= 4, qPrintable(QString("%1 channels play").arg(playing.size())));
    // The tempo lives in the conductor track.
    const auto& conductor = smf.tracks.front();
    QVERIFY(std::any_of(conductor.begin(), conductor.end(),
                        [](const SmfEvent& e) { return e.status == 0xff && e.type == 0x51; }));
}

void TestMedia::bassPlaysTheRootsOfTheChords() {
    SmfFile smf;
    QString error;
    QVERIFY2(readSmf(ReadFile(kProgramDir + "/kwarx.dmd"), &smf, &error), qPrintable(error));
    const std::vector<int> roots = rootsByBar();
    const uint32_t bar = ticksPerBar(smf);
    QCOMPARE(endTick(smf), uint32_t(roots.size()) * bar); // one chord for every bar played

    // In each bar the bass starts on the chord's root, on the downbeat, and moves only
    // between the root and its fifth: no other chord tone under the harmony.
    const std::vector<Note> notes = bassNotes(smf);
    QVERIFY2(!notes.empty(), "no bass");
    std::vector<std::vector<Note>> bars(roots.size());
    for (const Note& n : notes) {
        QVERIFY(n.tick / bar < roots.size());
        bars[n.tick / bar].push_back(n);
    }
    int barsWithBass = 0;
    for (size_t b = 0; b < bars.size(); ++b) {
        if (bars[b].empty())
            continue;
        ++barsWithBass;
        const QString where = QString("bar %1").arg(b + 1);
        QVERIFY2(bars[b].front().tick == b * bar, qPrintable(where + ": no note on the downbeat"));
        QVERIFY2(bars[b].front().key % 12 == roots[b],
                 qPrintable(where + QString(": starts on pitch class %1, the root is %2")
                                        .arg(bars[b].front().key % 12)
                                        .arg(roots[b])));
        for (const Note& n : bars[b])
            QVERIFY2(n.key % 12 == roots[b] || n.key % 12 == (roots[b] + 7) % 12,
                     qPrintable(where + QString(": key %1 is neither root nor fifth").arg(n.key)));
    }
    QVERIFY2(barsWithBass >= int(roots.size()) - 2, qPrintable(QString::number(barsWithBass)));
    // The piece closes on A minor with an A in the bass.
    QCOMPARE(roots.back(), 9);
    QCOMPARE(notes.back().key % 12, 9);
}

void TestMedia::musicIsAudibleWithoutClipping() {
    // Rendered as the reader renders it: its sound font, its gain, its rate. Loud enough to be
    // heard under the effects (which peak at about -3 dB and average -13 to -20 dB), with room
    // left before full scale for an effect sounding over it.
    if (!QFile::exists(kGeneralMidiSoundFont))
        QSKIP("the General MIDI sound font is not installed");
    MusicLevel level;
    QString error;
    QVERIFY2(measureMusic(kProgramDir + "/kwarx.dmd", kGeneralMidiSoundFont,
                          FluidSynthSequencer::kGain, AudioOutput::kSampleRate, &level, &error),
             qPrintable(error));
    const QString measured = QString("peak %1 dB, average %2 dB")
                                 .arg(level.peakDb, 0, 'f', 1)
                                 .arg(level.rmsDb, 0, 'f', 1);
    QVERIFY2(level.seconds > 60, qPrintable(QString("%1 s rendered").arg(level.seconds)));
    QVERIFY2(level.peakDb <= -2.0, qPrintable("too close to clipping: " + measured));
    QVERIFY2(level.peakDb >= -9.0, qPrintable("too quiet: " + measured));
    QVERIFY2(level.rmsDb >= -23.0 && level.rmsDb <= -17.0, qPrintable(measured));
}

void TestMedia::storedPicturesHaveTheirSizesAndColours_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("maxColours"); // 0: any number
    QTest::newRow("splash") << "splash.png" << QSize(393, 71) << 256;
    QTest::newRow("logo") << "logo.png" << QSize(90, 81) << 256;
    QTest::newRow("tray icon") << "icon32.png" << QSize(32, 32) << 16;
    for (int size : {16, 48, 64, 128})
        QTest::newRow(qPrintable(QString("icon %1").arg(size)))
            << QString("icon%1.png").arg(size) << QSize(size, size) << 0;
    QTest::newRow("credits texture") << "credits_texture.png" << QSize(136, 114) << 2;
    QTest::newRow("unchecked") << "check_unchecked.png" << QSize(19, 14) << 16;
    QTest::newRow("checked") << "check_checked.png" << QSize(19, 14) << 16;
    QTest::newRow("grayed") << "check_grayed.png" << QSize(19, 14) << 16;
    QTest::newRow("accept") << "accept.png" << QSize(16, 16) << 0;
    QTest::newRow("accept, disabled") << "accept_disabled.png" << QSize(16, 16) << 0;
    QTest::newRow("hand cursor") << "hand.png" << QSize(32, 32) << 0;
}

void TestMedia::storedPicturesHaveTheirSizesAndColours() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(int, maxColours);
    const QImage image(kPicturesDir + "/" + name);
    QVERIFY2(!image.isNull(), qPrintable(name + " does not load"));
    QCOMPARE(image.size(), size);
    if (maxColours)
        QVERIFY2(coloursOf(image).size() <= maxColours,
                 qPrintable(QString("%1 colours").arg(coloursOf(image).size())));
}

void TestMedia::logoHasTheTransparentColourAroundIt() {
    const QImage logo = QImage(kPicturesDir + "/logo.png").convertToFormat(QImage::Format_ARGB32);
    const QRgb key = qRgb(0, 152, 72);
    for (QPoint corner : {QPoint(0, 0), QPoint(89, 0), QPoint(0, 80), QPoint(89, 80)})
        QCOMPARE(logo.pixel(corner), key);
    int keyed = 0;
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x)
            keyed += logo.pixel(x, y) == key;
    QVERIFY(keyed > 200);                              // the column shows through around it
    QVERIFY(keyed < logo.width() * logo.height() / 2); // and there is a logo
    QVERIFY(!logo.hasAlphaChannel() || qAlpha(logo.pixel(45, 40)) == 255);
}

void TestMedia::creditsTextureUsesExactlyItsTwoGreys() {
    const QSet<QRgb> colours = coloursOf(QImage(kPicturesDir + "/credits_texture.png"));
    QCOMPARE(colours, QSet<QRgb>({qRgb(228, 228, 228), qRgb(252, 252, 252)}));
}

void TestMedia::handCursorPointsWithItsIndexFinger() {
    // The program takes (10, 2) as the hot spot: the fingertip must be there, with nothing
    // of the hand above it.
    const QImage hand = QImage(kPicturesDir + "/hand.png").convertToFormat(QImage::Format_ARGB32);
    QVERIFY(hand.hasAlphaChannel());
    QVERIFY(opaqueAt(hand, 10, 2));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 32; ++x)
            QVERIFY2(!opaqueAt(hand, x, y), qPrintable(QString("opaque at %1, %2").arg(x).arg(y)));
    for (int x = 0; x < 32; ++x)
        if (x < 9 || x > 11)
            QVERIFY(!opaqueAt(hand, x, 2));
    int opaque = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            opaque += opaqueAt(hand, x, y);
    QVERIFY(opaque > 150 && opaque < 600);
    QCOMPARE(qAlpha(hand.pixel(31, 31)), 0);
}

void TestMedia::glyphsShowTheirStates() {
    auto count = [](const QString& name, auto test) {
        const QImage image =
            QImage(kPicturesDir + "/" + name).convertToFormat(QImage::Format_ARGB32);
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += qAlpha(image.pixel(x, y)) == 255 && test(QColor(image.pixel(x, y)));
        return n;
    };
    auto blue = [](QColor c) { return c.blue() > 150 && c.red() < 100 && c.green() < 120; };
    auto red = [](QColor c) { return c.red() > 150 && c.green() < 80 && c.blue() < 80; };
    auto coloured = [](QColor c) { return c.saturation() > 60; };
    QCOMPARE(count("check_unchecked.png", coloured), 0);
    QVERIFY(count("check_checked.png", blue) >= 8);
    QVERIFY(count("check_grayed.png", blue) >= 8);
    QVERIFY(count("accept.png", red) >= 12);
    QVERIFY(count("accept.png", [](QColor c) { return c.value() < 40; }) >= 12); // the outline
    QCOMPARE(count("accept_disabled.png", coloured), 0);
    QVERIFY(count("accept_disabled.png", [](QColor c) { return c.value() < 200; }) >= 12);
    const QImage accept(kPicturesDir + "/accept.png");
    QCOMPARE(qAlpha(accept.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(accept.pixel(15, 15)), 0);
}

void TestMedia::ffprobeReadsTheClips_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("codec");
    QTest::newRow("announcement") << kProgramDir + "/PODST/podst4.cdm"
                                  << "msrle";
    QTest::newRow("fixture") << kFixturesDir + "/clip_rgb.avi"
                             << "rawvideo";
}

void TestMedia::ffprobeReadsTheClips() {
    QFETCH(QString, path);
    QFETCH(QString, codec);
    const QString ffprobe = QStandardPaths::findExecutable("ffprobe");
    if (ffprobe.isEmpty())
        QSKIP("ffprobe is not installed");
    QProcess probe;
    probe.start(ffprobe,
                {"-v", "error", "-count_frames", "-show_entries",
                 "stream=codec_type,codec_name,width,height,nb_read_frames:format=nb_streams",
                 "-of", "default=noprint_wrappers=1", path});
    QVERIFY(probe.waitForFinished(30000));
    QCOMPARE(probe.exitCode(), 0);
    const QString report = QString::fromUtf8(probe.readAllStandardOutput());
    QVERIFY2(probe.readAllStandardError().isEmpty(), "ffprobe complained about the clip");
    AviProbe clip;
    QString error;
    QVERIFY2(probeAvi(ReadFile(path), &clip, &error), qPrintable(error));
    for (const QString& line :
         {QString("codec_type=video"), "codec_name=" + codec, QString("width=%1").arg(clip.width),
          QString("height=%1").arg(clip.height), QString("nb_read_frames=%1").arg(clip.totalFrames),
          QString("nb_streams=1")})
        QVERIFY2(report.contains(line), qPrintable(line + " not in:\n" + report));
}

void TestMedia::ffmpegDecodesBothClipsAlike() {
    const QString ffmpeg = QStandardPaths::findExecutable("ffmpeg");
    if (ffmpeg.isEmpty())
        QSKIP("ffmpeg is not installed");
    auto hashes = [&](const QString& path) {
        QProcess decode;
        decode.start(ffmpeg,
                     {"-v", "error", "-i", path, "-pix_fmt", "rgb24", "-f", "framemd5", "-"});
        decode.waitForFinished(30000);
        QStringList frames;
        for (const QString& line : QString::fromUtf8(decode.readAllStandardOutput()).split('\n'))
            if (!line.startsWith('#') && !line.isEmpty())
                frames << line.section(',', -1).trimmed();
        return frames;
    };
    const QStringList rle = hashes(kProgramDir + "/PODST/podst4.cdm");
    QVERIFY(!rle.isEmpty());
    QCOMPARE(rle, hashes(kFixturesDir + "/clip_rgb.avi"));
}

void TestMedia::generatorWritesTheSameBytesEveryRun() {
    QTemporaryDir first, second;
    QVERIFY(first.isValid() && second.isValid());
    for (const QTemporaryDir* dir : {&first, &second}) {
        QProcess generator;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        generator.setProcessEnvironment(env);
        generator.start(KWARX_ASSETGEN,
                        {"--program-dir", dir->filePath("program"), "--pictures-dir",
                         dir->filePath("pictures"), "--fixtures-dir", dir->filePath("fixtures"),
                         "--icons-dir", dir->filePath("icons")});
        QVERIFY(generator.waitForFinished(120000));
        QCOMPARE(generator.exitCode(), 0);
    }
    int files = 0;
    QDirIterator it(first.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = path.mid(first.path().size());
        QVERIFY2(ReadFile(path) == ReadFile(second.path() + relative), qPrintable(relative));
        ++files;
    }
    QCOMPARE(files, 21 + 14 + 2 + 7);
}

QTEST_GUILESS_MAIN(TestMedia)
#include "test_media.moc"
