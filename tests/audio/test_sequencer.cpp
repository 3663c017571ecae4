#include "../support/TestSupport.h"
#include "DiskRecording.h"
#include "SequencerFixtures.h"
#include "StderrCapture.h"
#include "audio/BackgroundMusic.h"
#include "platform/Error.h"
#include "platform/ProgramAudio.h"
#include "vcl/TMediaPlayer.h"

#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

namespace {

using Report = MidiSequencer::Report;

const QString kProgramDir = QStringLiteral(KWARX_PROGRAM_DIR "/");
// Four piano notes a quarter of a second apart, from middle C up; it ends at one second.
const QString kLoopPiece = QStringLiteral(KWARX_FIXTURES_DIR "/loop_test.mid");
constexpr double kLoopPieceSeconds = 1.0;
constexpr double kMiddleC = 261.63;

// The file as a RIFF "RMID" file wraps it.
QByteArray riffMidi(const QByteArray& smf) {
    QByteArray riff("RIFF");
    const quint32 size = quint32(4 + 8 + smf.size());
    for (int shift = 0; shift < 32; shift += 8)
        riff += char((size >> shift) & 0xff);
    riff += "RMIDdata";
    for (int shift = 0; shift < 32; shift += 8)
        riff += char((quint32(smf.size()) >> shift) & 0xff);
    return riff + smf;
}

QByteArray withFormat(QByteArray smf, int format) {
    smf[9] = char(format);
    return smf;
}

} // namespace

class TestSequencer : public QObject {
    Q_OBJECT
private slots:
    // Files that other programs write and well-kept players play: middle C for 0.4 s, then
    // from 0.5 s the A above it for 0.4 s. Both notes sound, also when the file is damaged
    // between them.
    void musicThatPlayersPlaySounds_data() {
        QTest::addColumn<QByteArray>("file");
        const QByteArray cOn = bytes({0x00, 0x90, 60, 100});
        const QByteArray cOff = bytes({0x83, 0x00, 0x80, 60, 0});
        const QByteArray aOn = bytes({0x60, 0x90, 69, 100});
        const QByteArray aOff = bytes({0x83, 0x00, 0x80, 69, 0});
        const QByteArray end = bytes({0x60, 0xff, 0x2f, 0x00});
        const QByteArray text = bytes({0x00, 0xff, 0x01, 0x03, 'a', 'b', 'c'});
        // A message for no maker's device, which changes nothing.
        const QByteArray sysex = bytes({0x00, 0xf0, 0x03, 0x7d, 0x01, 0xf7});
        // The notes as running status writes them: one status, then note-ons of velocity 0
        // for the ends.
        const QByteArray runningAfter =
            bytes({0x83, 0x00, 60, 0, 0x60, 69, 100, 0x83, 0x00, 69, 0});
        QTest::newRow("a chunk of another kind between header and track")
            << midiFile(480, {}, 1) + QByteArray("XFIH\0\0\0\x02zz", 10) +
                   midiFile(480, {cOn + cOff + aOn + aOff + end}).mid(14);
        QTest::newRow("running status across a meta event")
            << midiFile(480, {cOn + text + runningAfter + end});
        QTest::newRow("running status across a system-exclusive event")
            << midiFile(480, {cOn + sysex + runningAfter + end});
        // Undefined, song select and real-time bytes, each with its own time.
        QTest::newRow("status bytes with no place in a file")
            << midiFile(480, {cOn + bytes({0x00, 0xf4, 0x00, 0xf3, 0x01, 0x00, 0xf9}) + cOff +
                              bytes({0x00, 0xfe}) + aOn + aOff + end});
        // The first track lost the last byte of its end: it runs one byte into the second.
        const QByteArray aOnInATrackOfItsOwn = bytes({0x83, 0x60, 0x90, 69, 100});
        QByteArray lostByte = midiFile(480, {cOn + cOff + end, aOnInATrackOfItsOwn + aOff + end});
        lostByte.remove(14 + 8 + cOn.size() + cOff.size() + end.size() - 1, 1);
        QTest::newRow("a byte missing at the end of the first track") << lostByte;
        QTest::newRow("the last byte missing")
            << midiFile(480, {cOn + cOff + aOn + aOff + end}).chopped(1);
        QTest::newRow("inside a RIFF file")
            << riffMidi(midiFile(480, {cOn + cOff + aOn + aOff + end}));
        QTest::newRow("format 2: one sequence after the other")
            << withFormat(midiFile(480, {cOn + cOff, aOn + aOff + end}), 2);
    }
    void musicThatPlayersPlaySounds() {
        QFETCH(QByteArray, file);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kwarx.dmd"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
        out.close();

        DiskRecording recording;
        recording.sequencer().Open(path);
        recording.sequencer().Play([](Report) {});
        QVERIFY(recording.waitFor(recording.seconds() + 1.2));
        const std::vector<float> played = recording.finish();
        const qint64 start = FirstSoundingFrame(played);
        QVERIFY(start >= 0);
        const double c = ToneLevel(played, start + FramesOf(0.1), FramesOf(0.25), 261.63);
        const double a = ToneLevel(played, start + FramesOf(0.6), FramesOf(0.25), 440.0);
        QVERIFY2(c > 0.005, qPrintable(QString::number(c)));
        QVERIFY2(a > 0.005, qPrintable(QString::number(a)));
    }

    // A piece that ends where it begins plays again and again as the music loops it, but
    // no more often than a few times a second.
    void aPieceOfNoLengthIsNoBusyLoop() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kwarx.dmd"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(midiFile(480, {bytes({0x00, 0x90, 60, 100, 0x00, 0xff, 0x2f, 0x00})}));
        out.close();
        DiskRecording recording(DiskRecording::Pace::RealTime);
        InstallMidiSequencer(&recording.sequencer());
        int ends = 0;
        {
            TMediaPlayer player(nullptr, QStringLiteral("MediaPlayer1"));
            player.SetFileName(path);
            player.OnNotify = [&] {
                ++ends;
                ContinueOrCloseMusic(player, true);
            };
            StartOrCloseMusic(player, true);
            const qint64 start = recording.frames();
            QVERIFY(recording.waitFor(double(start) / AudioOutput::kSampleRate + 1.0));
        }
        InstallMidiSequencer(nullptr);
        QVERIFY2(ends >= 1 && ends <= 5, qPrintable(QString::number(ends)));
    }

    void theIssuesMusicSounds() {
        DiskRecording recording;
        recording.sequencer().Open(kProgramDir + "kwarx.dmd");
        QCOMPARE(recording.sequencer().Position(), 0);
        QVERIFY(recording.sequencer().Length() > 0);
        recording.sequencer().Play([](Report) {});
        QVERIFY(recording.waitFor(recording.seconds() + 3.5));
        QVERIFY(recording.sequencer().Position() > 0);
        const std::vector<float> played = recording.finish();
        const qint64 start = FirstSoundingFrame(played);
        QVERIFY(start >= 0);
        QVERIFY(Rms(played, start, FramesOf(2.5)) > 0.005);
    }

    // The end is reported as soon as the last event has played, standing at the end.
    void theEndOfThePieceIsReportedAtOnce() {
        DiskRecording recording(DiskRecording::Pace::RealTime);
        FluidSynthSequencer& sequencer = recording.sequencer();
        sequencer.Open(kLoopPiece);
        QList<Report> reports;
        qint64 endFrames = -1, position = -1;
        sequencer.Play([&](Report report) {
            reports.append(report);
            endFrames = recording.frames();
            position = sequencer.Position();
        });
        QTRY_VERIFY_WITH_TIMEOUT(!reports.isEmpty(), 30000);
        QCOMPARE(reports, QList<Report>{Report::Successful});
        QCOMPARE(position, sequencer.Length());
        // The notes have died away by then, but their tails would keep the player's own
        // report back for seconds.
        QVERIFY(endFrames < FramesOf(kLoopPieceSeconds + 0.5));
    }

    void aPlayThatIsCutOffSaysHow_data() { AddCutOffPlayRows(); }
    void aPlayThatIsCutOffSaysHow() {
        QFETCH(QString, then);
        QFETCH(QList<Report>, firstPlay);
        DiskRecording recording(DiskRecording::Pace::RealTime);
        FluidSynthSequencer& sequencer = recording.sequencer();
        sequencer.Open(kProgramDir + "kwarx.dmd");
        Reports first, second;
        sequencer.Play(first.notify());
        QVERIFY(recording.waitFor(0.3));
        CutOffPlay(sequencer, then, second, kLoopPiece);
        QTRY_COMPARE(first.received, firstPlay);
        QVERIFY(recording.waitFor(0.6));
        QCOMPARE(second.received, QList<Report>());
    }

    // The music player loops the piece as the main window's notification handler drives it.
    void theTestPieceLoopsFromItsStart() {
        DiskRecording recording(DiskRecording::Pace::RealTime);
        InstallMidiSequencer(&recording.sequencer());
        {
            TMediaPlayer player(nullptr, QStringLiteral("MediaPlayer1"));
            player.SetFileName(kLoopPiece);
            player.OnNotify = [&] { ContinueOrCloseMusic(player, true); };
            StartOrCloseMusic(player, true);
            QVERIFY(recording.waitFor(4 * kLoopPieceSeconds + 1.5));
        }
        InstallMidiSequencer(nullptr);
        const std::vector<float> played = recording.finish();

        // Each round begins with middle C, heard nowhere else in the piece.
        const qint64 window = 4096;
        double loudest = 0;
        for (qint64 at = 0; at + window <= qint64(played.size()); at += window / 4)
            loudest = std::max(loudest, ToneLevel(played, at, window, kMiddleC));
        const std::vector<qint64> starts = ToneStarts(played, kMiddleC, loudest / 2, window);
        QVERIFY2(starts.size() >= 4, qPrintable(QString::number(starts.size())));
        const double step = double(window / 4) / AudioOutput::kSampleRate;
        for (size_t i = 1; i < starts.size(); ++i) {
            const double round = double(starts[i] - starts[i - 1]) / AudioOutput::kSampleRate;
            QVERIFY2(round > kLoopPieceSeconds - step && round < kLoopPieceSeconds + 0.1 + step,
                     qPrintable(QString::number(round)));
        }
    }

    void filesThatAreNoMusicRaiseTheSequencersError_data() {
        QTest::addColumn<QString>("kind"); // "file" with the content, or what else is there
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("text") << "file" << QByteArray("To nie jest muzyka.\r\n")
                              << "%1 is not a MIDI sequence";
        QTest::newRow("a wave file") << "file" << ReadFile(kProgramDir + "DZWIEK/dzwiek3.dmd")
                                     << "%1 is not a MIDI sequence";
        QTest::newRow("a piece cut short before its first track")
            << "file" << ReadFile(kLoopPiece).left(20) << "%1 is not a MIDI sequence";
        QTest::newRow("a header alone")
            << "file" << midiFile(96, {}, 1) << "%1 is not a MIDI sequence";
        QTest::newRow("far larger than any music")
            << "sparse" << QByteArray() << "%1 is not a MIDI sequence";
        QTest::newRow("missing") << "none" << QByteArray() << "Cannot open the file %1";
        QTest::newRow("a folder") << "folder" << QByteArray() << "Cannot open the file %1";
        QTest::newRow("a named pipe") << "pipe" << QByteArray() << "Cannot open the file %1";
    }
    void filesThatAreNoMusicRaiseTheSequencersError() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("kwarx.dmd"));
        QVERIFY(MakeFileOfKind(file, kind, content));
        DiskRecording recording;
        InstallMidiSequencer(&recording.sequencer());
        TMediaPlayer player(nullptr, QStringLiteral("MediaPlayer1"));
        player.SetFileName(file);
        QString raised;
        try {
            player.Open();
        } catch (const Error& e) {
            raised = e.message();
        }
        InstallMidiSequencer(nullptr);
        QCOMPARE(raised, message.arg(file));
        QVERIFY(!player.IsOpen());
    }

    // Without its sound font the synthesizer cannot start: the device's error carries the
    // synthesizer's own message, and nothing reaches the terminal.
    void aMissingSoundFontIsTheSynthesizersError() {
        qputenv("SDL_AUDIODRIVER", "dummy");
        StderrCapture terminal;
        QString raised;
        {
            AudioOutput output;
            FluidSynthSequencer sequencer(output, QStringLiteral("/no/such/font.sf2"));
            try {
                sequencer.Open(QString());
            } catch (const Error& e) {
                raised = e.message();
            }
        }
        QVERIFY2(raised.contains(QStringLiteral("/no/such/font.sf2")), qPrintable(raised));
        QCOMPARE(terminal.text(), QByteArray());
    }
};

QTEST_MAIN(TestSequencer)
#include "test_sequencer.moc"
