#include "../support/RecordingSoundService.h"
#include "audio/PlayEffect.h"
#include "components/TWavePlayer.h"
#include "platform/ProgramFile.h"

#include <QTest>

namespace {

const QString kProgramDir = QStringLiteral("/srv/czytnik/");
const QString kEarlierName = QStringLiteral("poprzedni.wav");

} // namespace

class TestEffects : public QObject {
    Q_OBJECT
private slots:
    void init() { OverrideProgramFileName(kProgramDir + QStringLiteral("kwarx")); }
    void cleanup() {
        OverrideProgramFileName(QString());
        ConnectEffectsSwitch({});
    }

    void playEffect_data() {
        QTest::addColumn<bool>("effectsOn");
        QTest::addColumn<int>("effect");
        QTest::addColumn<QStringList>("played");
        for (int n = 1; n <= 4; ++n) {
            const QString file = kProgramDir + QStringLiteral("DZWIEK/dzwiek%1.dmd").arg(n);
            QTest::addRow("on, effect %d", n) << true << n << QStringList{file};
            QTest::addRow("off, effect %d", n) << false << n << QStringList();
        }
    }
    void playEffect() {
        QFETCH(bool, effectsOn);
        QFETCH(int, effect);
        QFETCH(QStringList, played);
        RecordingSoundService sound;
        TWavePlayer player(nullptr, QStringLiteral("WavePlayer1"));
        player.SetFileName(kEarlierName);
        ConnectEffectsSwitch([effectsOn] { return effectsOn; });

        PlayEffect(&player, effect);

        QCOMPARE(sound.files(), played);
        for (const auto& request : sound.requests())
            QCOMPARE(request.flags, int(kSoundAsync));
        // Off, the player is not even given the effect's name.
        QCOMPARE(player.FileName(), effectsOn ? played.front() : kEarlierName);
    }

    // The switch counts as it stands at each request; turning it off stops nothing already
    // requested, it only keeps the next request from being made.
    void theSwitchIsReadAtEveryRequest() {
        RecordingSoundService sound;
        TWavePlayer player(nullptr, QStringLiteral("WavePlayer1"));
        bool on = true;
        ConnectEffectsSwitch([&on] { return on; });
        PlayEffect(&player, kJumpEffect);
        on = false;
        PlayEffect(&player, kPageChangeEffect);
        on = true;
        PlayEffect(&player, kButtonEffect);
        QCOMPARE(sound.files(), QStringList({kProgramDir + "DZWIEK/dzwiek2.dmd",
                                             kProgramDir + "DZWIEK/dzwiek3.dmd"}));
    }

    void withNoSwitchConnectedNothingPlays() {
        RecordingSoundService sound;
        TWavePlayer player(nullptr, QStringLiteral("WavePlayer1"));
        PlayEffect(&player, kTipEffect);
        QVERIFY(sound.requests().isEmpty());
        QVERIFY(player.FileName().isEmpty());
    }

    void thePlayModeChoosesTheFlags_data() {
        QTest::addColumn<TWavePlayer::TPlayMode>("mode");
        QTest::addColumn<int>("flags");
        QTest::newRow("ASync") << TWavePlayer::TPlayMode::ASync << int(kSoundAsync);
        QTest::newRow("Sync") << TWavePlayer::TPlayMode::Sync << 0;
        QTest::newRow("Loop") << TWavePlayer::TPlayMode::Loop << int(kSoundAsync | kSoundLoop);
    }
    void thePlayModeChoosesTheFlags() {
        QFETCH(TWavePlayer::TPlayMode, mode);
        QFETCH(int, flags);
        RecordingSoundService sound;
        TWavePlayer player(nullptr, QStringLiteral("WavePlayer1"));
        player.SetFileName(QStringLiteral("DZWIEK\\dzwiek1.dmd"));
        player.SetPlayMode(mode);
        player.Play();
        const QList<RecordingSoundService::Request> expected{{"DZWIEK\\dzwiek1.dmd", flags}};
        QCOMPARE(sound.requests(), expected);
    }
};

QTEST_MAIN(TestEffects)
#include "test_effects.moc"
