// The sound font at start-up: a quick check finds the fonts that cannot load (the first open,
// without a file, reports them), and the samples load afterwards (the first open with a file
// reports a failure found there). Either way the message is the synthesizer's own.
#include "../support/TestFiles.h"
#include "platform/AudioOutput.h"
#include "platform/Error.h"
#include "platform/FluidSynthSequencer.h"
#include "platform/MusicOrSilence.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <optional>

namespace {

const QString kLoopPiece = QStringLiteral(KWARX_FIXTURES_DIR "/loop_test.mid");

QString openErrorOf(MidiSequencer& sequencer, const QString& file) {
    try {
        sequencer.Open(file);
    } catch (const Error& e) {
        return e.message().isEmpty() ? QStringLiteral("<no message>") : e.message();
    }
    return {};
}

} // namespace

class TestSoundFont : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (!QFile::exists(kGeneralMidiSoundFont))
            QSKIP("the General MIDI sound font is not installed");
    }

    void aFontThatCannotLoadIsReportedByTheOpenThatFindsIt_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("failingOpen"); // "", "without a file", "with a file"
        const QByteArray font = ReadFile(QString::fromUtf8(kGeneralMidiSoundFont));
        QTest::newRow("the General MIDI font") << "file" << font << "";
        QTest::newRow("missing") << "none" << QByteArray() << "without a file";
        QTest::newRow("a folder") << "folder" << QByteArray() << "without a file";
        QTest::newRow("a named pipe") << "pipe" << QByteArray() << "without a file";
        QTest::newRow("empty") << "file" << QByteArray() << "without a file";
        QTest::newRow("text") << "file" << QByteArray("Nie ma tu dźwięków.\n") << "without a file";
        QTest::newRow("a wave file")
            << "file" << ReadFile(QStringLiteral(KWARX_PROGRAM_DIR "/DZWIEK/dzwiek1.dmd"))
            << "without a file";
        // Its header is a SoundFont's; what follows is cut short.
        QTest::newRow("a font cut short") << "file" << font.left(5000) << "with a file";
    }
    void aFontThatCannotLoadIsReportedByTheOpenThatFindsIt() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, content);
        QFETCH(QString, failingOpen);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("font.sf2"));
        QVERIFY(MakeFileOfKind(path, kind, content));

        // The messages of a sequencer that loads its font at its first open with a file.
        QString fromFirstOpen;
        {
            AudioOutput output;
            FluidSynthSequencer sequencer(output, path);
            fromFirstOpen = openErrorOf(sequencer, kLoopPiece);
        }
        QCOMPARE(fromFirstOpen.isEmpty(), failingOpen.isEmpty());
        if (!fromFirstOpen.isEmpty())
            QVERIFY2(fromFirstOpen.contains(path), qPrintable(fromFirstOpen));

        // As the program prepares it: checked first, loaded afterwards.
        AudioOutput output;
        FluidSynthSequencer sequencer(output, path);
        sequencer.Prepare(QThread::currentThread());
        const QString withoutFile = openErrorOf(sequencer, QString());
        sequencer.LoadSoundFont();
        const QString withFile = openErrorOf(sequencer, kLoopPiece);
        QCOMPARE(withoutFile, failingOpen == "without a file" ? fromFirstOpen : QString());
        QCOMPARE(withFile, failingOpen.isEmpty() ? QString() : fromFirstOpen);
        // A failure is tried again, and reported again, by every open.
        QCOMPARE(openErrorOf(sequencer, QString()),
                 failingOpen.isEmpty() ? QString() : fromFirstOpen);
    }

    // The program's music: with a sound font that cannot load, the piece opens and plays to its
    // end without a sound, as on a machine without sound, and no error reaches a box; a piece
    // that cannot be read is still refused.
    void aFontThatCannotLoadGivesSilentMusic_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("heard");
        const QByteArray font = ReadFile(QString::fromUtf8(kGeneralMidiSoundFont));
        QTest::newRow("the General MIDI font") << "file" << font << true;
        QTest::newRow("missing") << "none" << QByteArray() << false;
        QTest::newRow("text") << "file" << QByteArray("Nie ma tu dźwięków.\n") << false;
        QTest::newRow("a font cut short") << "file" << font.left(5000) << false;
    }
    void aFontThatCannotLoadGivesSilentMusic() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, content);
        QFETCH(bool, heard);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("font.sf2"));
        QVERIFY(MakeFileOfKind(path, kind, content));
        AudioOutput output;
        FluidSynthSequencer sequencer(output, path);
        sequencer.Prepare(QThread::currentThread());
        MusicOrSilence music(sequencer, [&] { return sequencer.CanSound(); });
        QCOMPARE(openErrorOf(music, QString()), QString());
        sequencer.LoadSoundFont();
        QCOMPARE(openErrorOf(music, kLoopPiece), QString());
        QCOMPARE(sequencer.CanSound(), heard);
        QVERIFY(music.Length() > 0);
        std::optional<MidiSequencer::Report> report;
        music.Play([&](MidiSequencer::Report r) { report = r; });
        QTRY_VERIFY_WITH_TIMEOUT(report.has_value(), 10000);
        QCOMPARE(*report, MidiSequencer::Report::Successful);
        QCOMPARE(music.Position(), music.Length());
        const QString notMusic = dir.filePath(QStringLiteral("not_music.mid"));
        QVERIFY(MakeFileOfKind(notMusic, QStringLiteral("file"), QByteArray("RIFF....WAVE")));
        QVERIFY(!openErrorOf(music, notMusic).isEmpty());
        music.Close();
    }
};

QTEST_MAIN(TestSoundFont)
#include "test_sound_font.moc"
