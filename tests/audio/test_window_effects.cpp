// The effects as the windows request them: the page change of the main window and the
// options window's "Akceptuj", each through its own window's wave player, all through the
// program's one sound service, and only while the effects switch is on.
#include "../support/FakeSequencer.h"
#include "../support/ReaderScript.h"
#include "../support/RecordingSoundService.h"
#include "../support/TestSupport.h"

#include "components/TBitCheckBox.h"
#include "components/TToolbarButton97.h"
#include "components/TWavePlayer.h"
#include "vcl/TApplication.h"
#include "windows/Forms.h"
#include "windows/Unit1.h"
#include "windows/Unit5.h"

#include <QTest>

class TestWindowEffects : public QObject {
    Q_OBJECT
private slots:
    // The effects heard by number, and the last effect each window's player was given.
    void effects_data() {
        QTest::addColumn<bool>("effectsOn");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<int>>("heard");
        QTest::addColumn<int>("mainPlayer");
        QTest::addColumn<int>("optionsPlayer");
        QTest::newRow("Akceptuj, effects on")
            << true << QStringList{"F2", "accept"} << QList<int>{3} << 0 << 3;
        QTest::newRow("Akceptuj, effects off")
            << false << QStringList{"F2", "accept"} << QList<int>() << 0 << 0;
        QTest::newRow("effects turned off, then Akceptuj")
            << true << QStringList{"F2", "effects switch", "accept"} << QList<int>() << 0 << 0;
        QTest::newRow("effects turned on, then Akceptuj")
            << false << QStringList{"F2", "effects switch", "accept"} << QList<int>{3} << 0 << 3;
        QTest::newRow("the switches and the close box play nothing")
            << true
            << QStringList{"F2", "music switch", "effects switch", "effects switch", "close"}
            << QList<int>() << 0 << 0;
        QTest::newRow("another page") << true << QStringList{"page 5"} << QList<int>{1} << 1 << 0;
        QTest::newRow("the page already shown")
            << true << QStringList{"page 0"} << QList<int>() << 0 << 0;
        QTest::newRow("another page, effects off")
            << false << QStringList{"page 5"} << QList<int>() << 0 << 0;
        QTest::newRow("the main window's and the options window's effects take turns")
            << true << QStringList{"page 5", "F2", "accept", "page 6"} << QList<int>{1, 3, 1} << 1
            << 3;
    }
    void effects() {
        QFETCH(bool, effectsOn);
        QFETCH(QStringList, steps);
        QFETCH(QList<int>, heard);
        QFETCH(int, mainPlayer);
        QFETCH(int, optionsPlayer);
        ProgramDirCopy dir;
        dir.write("kwarx.cfg", effectsOn ? "TRUE\r\nTRUE\r\n" : "TRUE\r\nFALSE\r\n");
        FakeSequencer music;
        RecordingSoundService sound;
        ReaderUnderTest reader(dir.path());
        QVERIFY(reader.started());
        RunReaderScript(steps);

        const auto effect = [&](int n) {
            return n ? dir.path() + QStringLiteral("DZWIEK/dzwiek%1.dmd").arg(n) : QString();
        };
        QStringList expected;
        for (int n : heard)
            expected << effect(n);
        QCOMPARE(sound.files(), expected);
        for (const auto& request : sound.requests())
            QCOMPARE(request.flags, int(kSoundAsync));
        QCOMPARE(FORM1->WavePlayer1->FileName(), effect(mainPlayer));
        QCOMPARE(Opcje->WavePlayer1->FileName(), effect(optionsPlayer));
        QVERIFY(reader.boxes().isEmpty());
    }
};

QTEST_MAIN(TestWindowEffects)
#include "test_window_effects.moc"
