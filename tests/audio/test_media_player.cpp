#include "../support/FakeSequencer.h"
#include "vcl/TMediaPlayer.h"

#include <QTemporaryDir>
#include <QTest>

using Report = MidiSequencer::Report;

Q_DECLARE_METATYPE(Report)
Q_DECLARE_METATYPE(TMPNotifyValues)

class TestMediaPlayer : public QObject {
    Q_OBJECT
private slots:
    // Each step is a player operation, or "end" when the piece reaches its end; what the
    // device was sent, what was raised and what the player kept are compared.
    void operations_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("deviceFails");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QStringList>("raised");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("open");
        const QString none = "-";
        QTest::newRow("open by device type alone")
            << "" << none << QStringList{"open"} << QStringList{"open"} << QStringList() << ""
            << true;
        QTest::newRow("open with the file")
            << "kwarx.dmd" << none << QStringList{"open"} << QStringList{"open kwarx.dmd"}
            << QStringList() << "" << true;
        QTest::newRow("an open player is closed before it opens")
            << "kwarx.dmd" << none << QStringList{"open", "open"}
            << QStringList{"open kwarx.dmd", "close", "open kwarx.dmd"} << QStringList() << ""
            << true;
        QTest::newRow("a missing file leaves it closed")
            << "brak.dmd" << none << QStringList{"open", "play"} << QStringList{"open brak.dmd"}
            << QStringList{"Cannot open the file %dir/brak.dmd", "No MCI device open"} << ""
            << false;
        QTest::newRow("the device's own message")
            << ""
            << "Failed to load SoundFont" << QStringList{"open"} << QStringList{"open"}
            << QStringList{"Failed to load SoundFont"} << "" << false;
        QTest::newRow("a device error without a message")
            << ""
            << "" << QStringList{"open"} << QStringList{"open"} << QStringList{"Unknown error code"}
            << "" << false;
        QTest::newRow("play while closed")
            << "kwarx.dmd" << none << QStringList{"play"} << QStringList()
            << QStringList{"No MCI device open"} << "" << false;
        QTest::newRow("resume while closed")
            << "kwarx.dmd" << none << QStringList{"resume"} << QStringList()
            << QStringList{"No MCI device open"} << "" << false;
        QTest::newRow("play from the beginning")
            << "kwarx.dmd" << none << QStringList{"open", "play"}
            << QStringList{"open kwarx.dmd", "play"} << QStringList() << "" << true;
        QTest::newRow("play at the end rewinds first")
            << "kwarx.dmd" << none << QStringList{"open", "play", "end", "play"}
            << QStringList{"open kwarx.dmd", "play", "rewind", "play"} << QStringList() << ""
            << true;
        QTest::newRow("the sequencer refuses resume, so it plays")
            << "kwarx.dmd" << none << QStringList{"open", "play", "end", "resume"}
            << QStringList{"open kwarx.dmd", "play", "resume", "rewind", "play"} << QStringList()
            << "" << true;
        QTest::newRow("the error of play is kept, not raised")
            << "" << none << QStringList{"open", "play"} << QStringList{"open", "rewind", "play"}
            << QStringList() << "No MIDI sequence is loaded" << true;
        QTest::newRow("close") << "kwarx.dmd" << none << QStringList{"open", "close"}
                               << QStringList{"open kwarx.dmd", "close"} << QStringList() << ""
                               << false;
        QTest::newRow("close while closed does nothing")
            << "kwarx.dmd" << none << QStringList{"close"} << QStringList() << QStringList() << ""
            << false;
    }
    void operations() {
        QFETCH(QString, file);
        QFETCH(QString, deviceFails);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, sent);
        QFETCH(QStringList, raised);
        QFETCH(QString, kept);
        QFETCH(bool, open);
        QTemporaryDir dir;
        QFile(dir.filePath("kwarx.dmd")).open(QIODevice::WriteOnly);
        FakeSequencer device;
        if (deviceFails != "-")
            device.openFails = deviceFails;
        TMediaPlayer player(nullptr, QStringLiteral("MediaPlayer1"));
        if (!file.isEmpty())
            player.SetFileName(dir.filePath(file));

        QStringList errors;
        for (const QString& step : steps) {
            try {
                if (step == "open")
                    player.Open();
                else if (step == "play")
                    player.Play();
                else if (step == "resume")
                    player.Resume();
                else if (step == "close")
                    player.Close();
                else
                    device.end();
            } catch (const Error& e) {
                errors << e.message();
            }
        }
        QCOMPARE(device.log, sent);
        QCOMPARE(errors, raised.replaceInStrings("%dir", dir.path()));
        QCOMPARE(player.ErrorMessage(), kept);
        QCOMPARE(player.IsOpen(), open);
    }

    void everyNotificationRunsTheHandler_data() {
        QTest::addColumn<Report>("report");
        QTest::addColumn<TMPNotifyValues>("value");
        QTest::newRow("successful") << Report::Successful << TMPNotifyValues::nvSuccessful;
        QTest::newRow("superseded") << Report::Superseded << TMPNotifyValues::nvSuperseded;
        QTest::newRow("aborted") << Report::Aborted << TMPNotifyValues::nvAborted;
        QTest::newRow("failure") << Report::Failure << TMPNotifyValues::nvFailure;
    }
    void everyNotificationRunsTheHandler() {
        QFETCH(Report, report);
        QFETCH(TMPNotifyValues, value);
        QTemporaryDir dir;
        QFile(dir.filePath("kwarx.dmd")).open(QIODevice::WriteOnly);
        FakeSequencer device;
        TMediaPlayer player(nullptr, QStringLiteral("MediaPlayer1"));
        player.SetFileName(dir.filePath("kwarx.dmd"));
        QList<TMPNotifyValues> seen;
        player.OnNotify = [&] { seen << player.NotifyValue(); };
        player.Open();
        player.Play();
        device.report(1, report);
        device.deliver();
        QCOMPARE(seen, QList<TMPNotifyValues>{value});
    }

    // A report tells whether it is about the latest play asked for.
    void aReportOfAPlayCutOffByALaterOneIsNotTheLatest() {
        QTemporaryDir dir;
        QFile(dir.filePath("kwarx.dmd")).open(QIODevice::WriteOnly);
        FakeSequencer device;
        TMediaPlayer player(nullptr, QStringLiteral("MediaPlayer1"));
        player.SetFileName(dir.filePath("kwarx.dmd"));
        QList<bool> latest;
        player.OnNotify = [&] { latest << player.NotifiedLatestPlay(); };
        player.Open();
        player.Play();
        player.Open();
        player.Play();
        device.end();
        device.deliver();
        QCOMPARE(latest, QList<bool>({false, true}));
    }

    void aReportAfterThePlayerIsGoneIsDropped() {
        QTemporaryDir dir;
        QFile(dir.filePath("kwarx.dmd")).open(QIODevice::WriteOnly);
        FakeSequencer device;
        int notified = 0;
        {
            TMediaPlayer player(nullptr, QStringLiteral("MediaPlayer1"));
            player.SetFileName(dir.filePath("kwarx.dmd"));
            player.OnNotify = [&] { ++notified; };
            player.Open();
            player.Play();
        }
        QCOMPARE(device.log.last(), QStringLiteral("close"));
        device.deliver();
        QCOMPARE(notified, 0);
    }
};

QTEST_MAIN(TestMediaPlayer)
#include "test_media_player.moc"
