// What the effects and the music do with the requests that come before the audio device is
// ready, and how those reach the device once it is.
#include "../support/FakeSequencer.h"
#include "../support/RecordingSoundService.h"
#include "SequencerFixtures.h"
#include "platform/Error.h"
#include "platform/PendingEffects.h"
#include "platform/PendingMusic.h"
#include "platform/SoundService.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Report = MidiSequencer::Report;

const QString kPiece = QStringLiteral(KWARX_FIXTURES_DIR "/loop_test.mid");

// What a test asks of the music, one step: "open", "open piece", "open missing", "close",
// "rewind", "play"; a play reports to `reports`.
void ask(MidiSequencer& music, const QString& step, Reports& reports) {
    if (step == "open")
        music.Open(QString());
    else if (step == "open piece")
        music.Open(kPiece);
    else if (step == "open missing")
        try {
            music.Open(QStringLiteral("/nonexistent/kwarx.dmd"));
        } catch (const Error&) {
        }
    else if (step == "close")
        music.Close();
    else if (step == "rewind")
        music.Rewind();
    else if (step == "play")
        music.Play(reports.notify());
}

} // namespace

class TestPendingAudio : public QObject {
    Q_OBJECT
private slots:
    // What was asked before the hand-over reaches the device as one state: the piece opened and
    // the play still waiting, or nothing; plays cut off meanwhile report as on the device.
    void theMusicHandsOverWhatWasAsked_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("deviceLog");
        QTest::addColumn<QList<Report>>("reportsBefore");
        QTest::newRow("nothing") << QStringList() << QStringList() << QList<Report>();
        QTest::newRow("open without a piece")
            << QStringList{"open"} << QStringList{"open"} << QList<Report>();
        QTest::newRow("open and play")
            << QStringList{"open", "open piece", "play"}
            << QStringList{"open loop_test.mid", "play"} << QList<Report>();
        QTest::newRow("a play, then another")
            << QStringList{"open piece", "play", "play"}
            << QStringList{"open loop_test.mid", "play"} << QList<Report>{Report::Superseded};
        QTest::newRow("a play, rewound")
            << QStringList{"open piece", "play", "rewind"} << QStringList{"open loop_test.mid"}
            << QList<Report>{Report::Aborted};
        QTest::newRow("a play, closed") << QStringList{"open piece", "play", "close"}
                                        << QStringList() << QList<Report>{Report::Aborted};
        QTest::newRow("a play, then a missing piece")
            << QStringList{"open piece", "play", "open missing"} << QStringList()
            << QList<Report>{Report::Aborted};
    }
    void theMusicHandsOverWhatWasAsked() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, deviceLog);
        QFETCH(QList<Report>, reportsBefore);
        PendingMusic music([] {});
        Reports reports;
        for (const QString& step : steps)
            ask(music, step, reports);
        QCOMPARE(reports.received, QList<Report>()); // reports come later, as the device's do
        QTest::qWait(0);
        QCOMPARE(reports.received, reportsBefore);
        FakeSequencer device;
        music.HandOver(device);
        QCOMPARE(device.log, deviceLog);
        device.end();
        device.deliver();
        QTest::qWait(0);
        const bool stillPlaying = deviceLog.endsWith("play");
        QCOMPARE(reports.received, reportsBefore + (stillPlaying ? QList<Report>{Report::Successful}
                                                                 : QList<Report>()));
        // From then on the device takes every request itself.
        device.log.clear();
        music.Close();
        QCOMPARE(device.log, QStringList{"close"});
    }

    // Before the hand-over the music answers as the device: the piece's length and its
    // beginning, the device's errors, and the wish for the device at the first piece only.
    void theMusicAnswersAsTheDevice() {
        int wanted = 0;
        PendingMusic music([&] { ++wanted; });
        music.Open(QString());
        QCOMPARE(wanted, 0);
        QVERIFY_THROWS_EXCEPTION(Error, music.Play([](Report) {}));
        QString missing;
        try {
            music.Open(QStringLiteral("/nonexistent/kwarx.dmd"));
        } catch (const Error& e) {
            missing = e.message();
        }
        QCOMPARE(missing, QStringLiteral("Cannot open the file /nonexistent/kwarx.dmd"));
        QVERIFY_THROWS_EXCEPTION(Error, music.Play([](Report) {}));
        music.Open(kPiece);
        QVERIFY(wanted > 0);
        QVERIFY(music.Length() > 0);
        QCOMPARE(music.Position(), 0);
        QVERIFY_THROWS_EXCEPTION(Error, music.Resume([](Report) {}));
    }

    // Effects asked before the hand-over: the newest alone is played once the device is
    // there, its file found in the folder of the moment it was asked; one that waits for its
    // end waits for the device.
    void theNewestEffectIsHandedOver() {
        QTemporaryDir folder;
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder.path()));
        int wanted = 0;
        RecordingSoundService device;
        PendingEffects* effects = nullptr;
        PendingEffects pending([&] { ++wanted; }, [&] { effects->HandOver(device); });
        effects = &pending;
        pending.PlaySound(QStringLiteral("DZWIEK/dzwiek1.dmd"), kSoundAsync);
        pending.PlaySound(QStringLiteral("DZWIEK/dzwiek2.dmd"), kSoundAsync | kSoundLoop);
        QVERIFY(QDir::setCurrent(before));
        QCOMPARE(wanted, 2);
        QCOMPARE(device.requests().size(), 0);
        pending.HandOver(device);
        QCOMPARE(device.requests(),
                 (QList<RecordingSoundService::Request>{
                     {folder.filePath("DZWIEK/dzwiek2.dmd"), kSoundAsync | kSoundLoop}}));
        pending.PlaySound(QStringLiteral("b.dmd"), kSoundAsync);
        QCOMPARE(device.requests().last(),
                 (RecordingSoundService::Request{QStringLiteral("b.dmd"), kSoundAsync}));

        RecordingSoundService later;
        PendingEffects waiting([] {}, [&] { effects->HandOver(later); });
        effects = &waiting;
        waiting.PlaySound(QStringLiteral("a.dmd"), kSoundAsync);
        waiting.PlaySound(QStringLiteral("c.dmd"), 0);
        QCOMPARE(later.requests(),
                 (QList<RecordingSoundService::Request>{{QStringLiteral("c.dmd"), 0}}));
    }
};

QTEST_MAIN(TestPendingAudio)
#include "test_pending_audio.moc"
