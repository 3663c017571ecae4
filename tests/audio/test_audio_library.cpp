// The program's audio as the program gets it: its devices from the audio library in the
// program's directory, loaded while the windows are built; without that library, a device that
// plays nothing and still behaves as a device does. This test does not link the library, so
// the library it sees is the one loaded from the program directory.
#include "../support/TestFiles.h"
#include "SequencerFixtures.h"
#include "audio/BackgroundMusic.h"
#include "platform/Error.h"
#include "platform/MidiSequencer.h"
#include "platform/ProgramAudio.h"
#include "platform/ProgramFile.h"
#include "platform/ProgramLibrary.h"
#include "platform/SoundService.h"
#include "vcl/TMediaPlayer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

using Report = MidiSequencer::Report;

const QString kProgramDir = QStringLiteral(KWARX_PROGRAM_DIR "/");
// Four piano notes a quarter of a second apart; it ends at one second.
const QString kLoopPiece = QStringLiteral(KWARX_FIXTURES_DIR "/loop_test.mid");
constexpr qint64 kLoopPieceMs = 1000;
constexpr int kWaitMs = 30000;

// The program's file in `dir` while it lives.
struct ProgramIn {
    explicit ProgramIn(const QString& file) { OverrideProgramFileName(file); }
    ~ProgramIn() { OverrideProgramFileName(QString()); }
};

// A copy of the program directory without its audio library.
struct ProgramWithoutAudioLibrary {
    ProgramWithoutAudioLibrary() { copy.remove(AudioLibraryName()); }
    ProgramDirCopy copy;
    ProgramIn program{copy.path() + "kwarx"};
};

bool audioLibraryLoadedFrom(const QString& dir) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) &&
           maps.readAll().contains(QFile::encodeName(dir + AudioLibraryName()));
}

// What opening `file` raised, or nothing.
QString openError(MidiSequencer& sequencer, const QString& file) {
    try {
        sequencer.Open(file);
    } catch (const Error& e) {
        return e.message();
    }
    return {};
}

} // namespace

class TestAudioLibrary : public QObject {
    Q_OBJECT
private slots:
    void theProgramLoadsItsLibraryFromItsOwnDirectory() {
        ProgramIn program(kProgramDir + "kwarx");
        ProgramAudio audio;
        audio.Music().Open(QString());
        // The first piece wants the device; the open does not wait for it.
        audio.Music().Open(kProgramDir + "kwarx.dmd");
        QVERIFY(audio.Music().Length() > 0);
        QTRY_VERIFY(audioLibraryLoadedFrom(kProgramDir));
        audio.Music().Close();
    }

    // Only the library beside the program's own file is loaded, never one that a search would
    // find. A device that is really open records to SDL's disk file.
    void theLibraryIsLookedForBesideTheProgramAlone_data() {
        QTest::addColumn<QString>("programFile");
        QTest::addColumn<QString>("currentDir");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("beside the program") << kProgramDir + "kwarx" << QString() << true;
        QTest::newRow("a bare program name, the library in the current directory")
            << "kwarx" << kProgramDir << false;
        QTest::newRow("a relative program directory")
            << "kwarx/kwarx" << kProgramDir + ".." << false;
        QTest::newRow("none beside the program, one in the current directory")
            << "copy" << kProgramDir << false;
    }
    void theLibraryIsLookedForBesideTheProgramAlone() {
        QFETCH(QString, programFile);
        QFETCH(QString, currentDir);
        QFETCH(bool, loaded);
        ProgramWithoutAudioLibrary copy;
        ProgramIn program(programFile == "copy" ? copy.copy.path() + "kwarx" : programFile);
        const QString before = QDir::currentPath();
        if (!currentDir.isEmpty())
            QVERIFY(QDir::setCurrent(currentDir));
        QTemporaryDir recording;
        const QString played = recording.filePath(QStringLiteral("played.raw"));
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(played));
        {
            ProgramAudio audio;
            audio.StartLoading();
        } // waits for the loading
        QCOMPARE(QFileInfo::exists(played), loaded);
        qputenv("SDL_AUDIODRIVER", "dummy");
        QDir::setCurrent(before);
    }

    // A library that is not whole is no library: the program goes on silent, and neither
    // crashes (the loader would touch pages of a library cut short that are not there) nor
    // waits (for a named pipe's writer).
    void aDamagedLibraryIsNone_data() {
        QTest::addColumn<QString>("damage");
        QTest::newRow("cut short in its first pages") << "cut";
        QTest::newRow("cut in half") << "half";
        QTest::newRow("empty") << "empty";
        QTest::newRow("text") << "text";
        QTest::newRow("a named pipe") << "pipe";
        QTest::newRow("a folder") << "folder";
    }
    void aDamagedLibraryIsNone() {
        QFETCH(QString, damage);
        ProgramWithoutAudioLibrary program;
        const QString library = program.copy.path() + AudioLibraryName();
        const QByteArray whole = ReadFile(kProgramDir + AudioLibraryName());
        QVERIFY(whole.size() > 8192);
        if (damage == "cut")
            program.copy.write(AudioLibraryName(), whole.left(8192));
        if (damage == "half")
            program.copy.write(AudioLibraryName(), whole.left(whole.size() / 2));
        if (damage == "empty")
            program.copy.write(AudioLibraryName(), QByteArray());
        if (damage == "text")
            program.copy.write(AudioLibraryName(), "To nie jest biblioteka.\n");
        if (damage == "pipe")
            QCOMPARE(mkfifo(QFile::encodeName(library).constData(), 0600), 0);
        if (damage == "folder")
            QVERIFY(QDir().mkpath(library));
        QTemporaryDir recording;
        const QString played = recording.filePath(QStringLiteral("played.raw"));
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(played));
        {
            ProgramAudio audio;
            QCOMPARE(openError(audio.Music(), kLoopPiece), QString());
        } // waits for the loading
        QVERIFY(!QFileInfo::exists(played));
        qputenv("SDL_AUDIODRIVER", "dummy");
    }

    // Without its library the device still opens and reads the piece: a file that is no
    // music gets the same error as from the real device.
    void withoutTheLibraryFilesGetTheSequencersErrors_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("the test piece") << "file" << ReadFile(kLoopPiece);
        QTest::newRow("text") << "file" << QByteArray("To nie jest muzyka.\r\n");
        QTest::newRow("a wave file") << "file" << ReadFile(kProgramDir + "DZWIEK/dzwiek3.dmd");
        QTest::newRow("a header alone") << "file" << midiFile(96, {}).left(14);
        QTest::newRow("far larger than any music") << "sparse" << QByteArray();
        QTest::newRow("missing") << "none" << QByteArray();
        QTest::newRow("a folder") << "folder" << QByteArray();
        QTest::newRow("a named pipe") << "pipe" << QByteArray();
    }
    void withoutTheLibraryFilesGetTheSequencersErrors() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("kwarx.dmd"));
        QVERIFY(MakeFileOfKind(file, kind, content));

        QString silent;
        {
            ProgramWithoutAudioLibrary program;
            ProgramAudio audio;
            audio.StartLoading();
            QTRY_VERIFY(audio.HandedOver());
            QCOMPARE(openError(audio.Music(), QString()), QString());
            silent = openError(audio.Music(), file);
        }
        QString real;
        {
            ProgramIn program(kProgramDir + "kwarx");
            ProgramAudio audio;
            audio.StartLoading();
            QTRY_VERIFY(audio.HandedOver());
            real = openError(audio.Music(), file);
        }
        QCOMPARE(silent, real);
    }

    // The music loops without the library as with it: each end is reported once the piece's
    // time has passed, and the next round begins. Effects go nowhere.
    void withoutTheLibraryTheMusicLoopsSilently() {
        ProgramWithoutAudioLibrary program;
        ProgramAudio audio;
        audio.Effects().PlaySound(program.copy.path() + "DZWIEK/dzwiek1.dmd", kSoundAsync);
        QList<qint64> ends;
        QElapsedTimer clock;
        {
            TMediaPlayer player(nullptr, QStringLiteral("MediaPlayer1"));
            player.Open();
            player.SetFileName(kLoopPiece);
            player.OnNotify = [&] {
                ends << clock.elapsed();
                ContinueOrCloseMusic(player, true);
            };
            clock.start();
            StartOrCloseMusic(player, true);
            QVERIFY(player.IsOpen());
            QTRY_VERIFY_WITH_TIMEOUT(ends.size() >= 3, kWaitMs);
            QVERIFY(!audioLibraryLoadedFrom(program.copy.path()));
        }
        for (int round = 0; round < ends.size(); ++round)
            QVERIFY2(ends[round] >= (round + 1) * kLoopPieceMs,
                     qPrintable(QString::number(ends[round])));
    }

    void withoutTheLibraryAPlayThatIsCutOffSaysHow_data() { AddCutOffPlayRows(); }
    void withoutTheLibraryAPlayThatIsCutOffSaysHow() {
        QFETCH(QString, then);
        QFETCH(QList<Report>, firstPlay);
        ProgramWithoutAudioLibrary program;
        ProgramAudio audio;
        audio.StartLoading();
        QTRY_VERIFY(audio.HandedOver());
        MidiSequencer& sequencer = audio.Music();
        sequencer.Open(kLoopPiece);
        Reports first, second;
        sequencer.Play(first.notify());
        CutOffPlay(sequencer, then, second, kLoopPiece);
        QTRY_COMPARE(first.received, firstPlay);
        QTest::qWait(int(kLoopPieceMs) / 2);
        QCOMPARE(first.received, firstPlay);
        QCOMPARE(second.received, QList<Report>());
        QVERIFY_THROWS_EXCEPTION(Error, sequencer.Resume(second.notify()));
    }
};

QTEST_MAIN(TestAudioLibrary)
#include "test_audio_library.moc"
