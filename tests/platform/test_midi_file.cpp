// The MIDI reader on files built byte by byte and on the issue's own: how long a piece is, in
// ticks and in time, and which bytes make no music at all.
#include "../support/MidiFileBuilder.h"
#include "../support/TestFiles.h"
#include "platform/MidiFile.h"

#include <QTest>
#include <optional>

namespace {

const QString kProgramDir = QStringLiteral(KWARX_PROGRAM_DIR "/");
// Four piano notes a quarter of a second apart; it ends at one second, at tick 960.
const QString kLoopPiece = QStringLiteral(KWARX_FIXTURES_DIR "/loop_test.mid");
constexpr qint64 kLoopPieceTicks = 960;
constexpr qint64 kLoopPieceMs = 1000;

} // namespace

Q_DECLARE_METATYPE(std::optional<qint64>)

class TestMidiFile : public QObject {
    Q_OBJECT
private slots:
    void lengthOfAMidiSequence_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<std::optional<qint64>>("length");
        const QByteArray end = bytes({0x00, 0xff, 0x2f, 0x00});
        const QByteArray note = bytes({0x00, 0x90, 60, 100, 0x83, 0x60, 0x80, 60, 0});
        const QByteArray running = bytes({0x00, 0x90, 60, 100, 0x10, 64, 100, 0x10, 60, 0});
        const QByteArray sysex = bytes({0x00, 0xf0, 0x03, 0x7e, 0x7f, 0xf7});
        const QByteArray tempo = bytes({0x00, 0xff, 0x51, 0x03, 0x07, 0xa1, 0x20});
        QTest::newRow("the test piece")
            << ReadFile(kLoopPiece) << std::optional<qint64>(kLoopPieceTicks);
        QTest::newRow("one note of 480 ticks")
            << midiFile(480, {note + end}) << std::optional<qint64>(480);
        QTest::newRow("the longest track counts")
            << midiFile(480, {tempo + bytes({0x81, 0x00}) + end.mid(1), note + end})
            << std::optional<qint64>(480);
        QTest::newRow("running status")
            << midiFile(96, {running + end}) << std::optional<qint64>(32);
        QTest::newRow("system exclusive")
            << midiFile(96, {sysex + note + end}) << std::optional<qint64>(480);
        QTest::newRow("no end-of-track event")
            << midiFile(96, {note}) << std::optional<qint64>(480);
        QTest::newRow("an unknown chunk before the track")
            << midiFile(96, {}, 1) + QByteArray("XFIH\0\0\0\x02zz", 10) +
                   midiFile(96, {note + end}).mid(14)
            << std::optional<qint64>(480);
        QTest::newRow("SMPTE time") << midiFile(0xe728, {note + end}) << std::optional<qint64>(480);
        // What is there plays, whatever the file declares.
        QTest::newRow("a track missing")
            << midiFile(96, {note + end}, 2) << std::optional<qint64>(480);
        QTest::newRow("a note cut short: the track ends at the last whole event")
            << midiFile(96, {note.left(7)}) << std::optional<qint64>(0);
        QTest::newRow("a header alone") << midiFile(96, {}, 1) << std::optional<qint64>();
        QTest::newRow("tracks of nothing but their end")
            << midiFile(96, {end, end}) << std::optional<qint64>(0);
        QTest::newRow("data without a status")
            << midiFile(96, {bytes({0x00, 60, 100}) + end}) << std::optional<qint64>(0);
        QTest::newRow("a wave file")
            << ReadFile(kProgramDir + "DZWIEK/dzwiek1.dmd") << std::optional<qint64>();
        QTest::newRow("text") << QByteArray("MThd, czyli nie muzyka.\r\n")
                              << std::optional<qint64>();
    }
    void lengthOfAMidiSequence() {
        QFETCH(QByteArray, file);
        QFETCH(std::optional<qint64>, length);
        const std::optional<MidiPiece> piece = ReadMidiPiece(file);
        QCOMPARE(piece ? std::optional<qint64>(piece->length) : std::nullopt, length);
    }

    // How long a piece plays: what a silent device waits before it reports the end.
    void durationOfAMidiSequence_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<qint64>("microseconds");
        const QByteArray note = bytes({0x00, 0x90, 60, 100, 0x83, 0x60, 0x80, 60, 0}); // 480 ticks
        const QByteArray end = bytes({0x00, 0xff, 0x2f, 0x00});
        const QByteArray slow = bytes({0x00, 0xff, 0x51, 0x03, 0x0f, 0x42, 0x40}); // 1 s a quarter
        const QByteArray slowLater = bytes({0x83, 0x60, 0xff, 0x51, 0x03, 0x0f, 0x42, 0x40});
        QTest::newRow("the default tempo") << midiFile(480, {note + end}) << qint64(500000);
        QTest::newRow("a tempo of its own")
            << midiFile(480, {slow + note + end}) << qint64(1000000);
        QTest::newRow("a conductor track's tempo holds for the other tracks")
            << midiFile(480, {slow + end, note + end}) << qint64(1000000);
        QTest::newRow("a tempo change halfway")
            << midiFile(480, {slowLater + end, note + note + end}) << qint64(500000 + 1000000);
        QTest::newRow("a tempo change at the end changes nothing")
            << midiFile(480, {note + bytes({0x00, 0xff, 0x51, 0x03, 0x0f, 0x42, 0x40}) + end})
            << qint64(500000);
        // 25 frames of 40 ticks a second.
        QTest::newRow("SMPTE time") << midiFile(0xe728, {note + end}) << qint64(480000);
        QTest::newRow("the test piece") << ReadFile(kLoopPiece) << kLoopPieceMs * 1000;
    }
    void durationOfAMidiSequence() {
        QFETCH(QByteArray, file);
        QFETCH(qint64, microseconds);
        const std::optional<MidiPiece> piece = ReadMidiPiece(file);
        QVERIFY(piece);
        QVERIFY2(qAbs(piece->microseconds - microseconds) <= 1,
                 qPrintable(QString::number(piece->microseconds)));
    }
};

QTEST_GUILESS_MAIN(TestMidiFile)
#include "test_midi_file.moc"
