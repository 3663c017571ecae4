// The background music as the reader's three handlers drive the music player: the main
// window's first activation, the player's notification and the music switch. The device is a
// fake that logs what it is sent; each row is a sequence of what the reader does.
#include "../support/FakeSequencer.h"
#include "../support/ReaderScript.h"
#include "../support/TestSupport.h"

#include "components/TBitCheckBox.h"
#include "components/TToolbarButton97.h"
#include "vcl/TApplication.h"
#include "vcl/TMediaPlayer.h"
#include "windows/Forms.h"
#include "windows/Unit1.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"

#include <QTest>

namespace {

using Report = MidiSequencer::Report;

// The music's own steps: the device ends the piece, delivers or reports a play.
OwnStep musicSteps(FakeSequencer& device, ProgramDirCopy& dir) {
    return [&device, &dir](const QString& step) {
        if (step == "end") {
            device.end();
            device.deliver();
        } else if (step == "deliver") {
            device.deliver();
        } else if (step.startsWith("report 1 ")) {
            const QString kind = step.mid(9);
            device.report(1, kind == "superseded" ? Report::Superseded
                             : kind == "aborted"  ? Report::Aborted
                                                  : Report::Failure);
            device.deliver();
        } else if (step == "too much for the device") {
            device.drop(QStringLiteral("kwarx.dmd cannot be played in real time"));
            device.deliver();
        } else if (step == "lose the music file") {
            dir.remove("kwarx.dmd");
        } else {
            return false;
        }
        return true;
    };
}

} // namespace

class TestMusicHandlers : public QObject {
    Q_OBJECT
private slots:
    void sequences_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QStringList>("boxes");
        const QStringList started{"open", "close", "open kwarx.dmd", "play"};
        const QStringList again{"resume", "rewind", "play"};
        const QStringList offOn{"close", "open kwarx.dmd", "play"};
        QTest::newRow("music on: the piece starts at the first activation")
            << "" << QStringList{"activate"} << started << QStringList();
        QTest::newRow("music off: the first activation closes the device")
            << "music off" << QStringList{"activate"} << QStringList{"open", "close"}
            << QStringList();
        QTest::newRow("every end plays the piece again from its start")
            << "" << QStringList{"activate", "end", "end"} << started + again + again
            << QStringList();
        QTest::newRow("switched off it stops, switched on it starts from the beginning")
            << "" << QStringList{"activate", "F2", "music switch", "music switch", "close"}
            << started + offOn << QStringList();
        QTest::newRow("music off at start: switched on, the piece starts")
            << "music off" << QStringList{"activate", "F2", "music switch", "accept"}
            << QStringList{"open", "close", "open kwarx.dmd", "play"} << QStringList();
        QTest::newRow("Akceptuj and closing the windows restart nothing")
            << "" << QStringList{"activate", "F2", "accept", "F2", "close", "credits", "photo"}
            << started << QStringList();
        QTest::newRow("the report of the play cut off by the switch starts nothing")
            << ""
            << QStringList{"activate", "F2", "music switch", "music switch", "close", "deliver"}
            << started + offOn << QStringList();
        QTest::newRow("nor does a report that it was superseded")
            << "" << QStringList{"activate",     "F2",    "music switch",
                                 "music switch", "close", "report 1 superseded"}
            << started + offOn << QStringList();
        QTest::newRow("nor one that it failed")
            << "" << QStringList{"activate",     "F2",    "music switch",
                                 "music switch", "close", "report 1 failure"}
            << started + offOn << QStringList();
        QTest::newRow("the new play still loops")
            << "" << QStringList{"activate", "F2",      "music switch", "music switch",
                                 "close",    "deliver", "end"}
            << started + offOn + again << QStringList();
        QTest::newRow("a report while music is on and the player closed")
            << "" << QStringList{"activate",     "lose the music file", "F2",
                                 "music switch", "music switch",        "close",
                                 "deliver"}
            << QStringList{"open", "close", "open kwarx.dmd", "play", "close", "open kwarx.dmd"}
            << QStringList{"Cannot open the file %dir/kwarx.dmd.", "No MCI device open."};
        QTest::newRow("a piece the device drops: one box, then silence until switched on")
            << "" << QStringList{"activate",     "too much for the device",
                                 "F2",           "music switch",
                                 "music switch", "close"}
            << started + QStringList{"resume", "play", "close", "open kwarx.dmd", "play"}
            << QStringList{"kwarx.dmd cannot be played in real time."};
        QTest::newRow("music file missing everywhere: one box, then silence")
            << "no music file" << QStringList{"activate", "F2", "accept", "credits"}
            << QStringList{"open", "close", "open kwarx.dmd"}
            << QStringList{"Cannot open the file kwarx.dmd."};
        QTest::newRow("no synthesizer: told once at start-up")
            << "no synthesizer" << QStringList{"activate"} << QStringList{"open"}
            << QStringList{"Failed to load SoundFont."};
        QTest::newRow("no synthesizer: the music switch tries again")
            << "no synthesizer"
            << QStringList{"activate", "F2", "music switch", "music switch", "close"}
            << QStringList{"open", "open kwarx.dmd"}
            << QStringList{"Failed to load SoundFont.", "Failed to load SoundFont."};
        QTest::newRow("a device without a message")
            << "device without a message" << QStringList{"activate"} << QStringList{"open"}
            << QStringList{"Unknown error code."};
    }
    void sequences() {
        QFETCH(QString, setup);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, sent);
        QFETCH(QStringList, boxes);
        ProgramDirCopy dir;
        dir.remove("kwarx.cfg");
        if (setup == "music off")
            dir.write("kwarx.cfg", "FALSE\r\nTRUE\r\n");
        if (setup == "no music file")
            dir.remove("kwarx.dmd");
        FakeSequencer device;
        if (setup == "no synthesizer")
            device.openFails = QStringLiteral("Failed to load SoundFont");
        if (setup == "device without a message")
            device.openFails = QString();
        {
            ReaderUnderTest reader(dir.path());
            QVERIFY(reader.started());
            RunReaderScript(steps, musicSteps(device, dir));
            if (QTest::currentTestFailed())
                return;
            QStringList shown;
            for (const ShownBox& box : reader.boxes())
                shown << box.text;
            QCOMPARE(shown, boxes.replaceInStrings("%dir/", dir.path()));
        }
        // The end of the program closes the device if it is open.
        QCOMPARE(device.log.mid(0, sent.size()), sent);
        QCOMPARE(device.log.mid(sent.size()),
                 sent.endsWith("play") ? QStringList{"close"} : QStringList());
    }
};

QTEST_MAIN(TestMusicHandlers)
#include "test_music_handlers.moc"
