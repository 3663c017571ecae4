// "Ogłoszenia" and the announcement clip: each click opens the clip again and plays it once
// from its first frame, before the button's effect and the page change; a clip that cannot be
// opened leaves the page without it and says nothing.

#include "../support/ReaderFixture.h"
#include "components/TAVIControl.h"
#include "components/TToolbarButton97.h"
#include "content/AssetTable.h"
#include "vcl/TLabel.h"
#include "vcl/TNotebook.h"
#include "windows/Forms.h"
#include "windows/Unit1.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

class TestAnnouncements : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramDirCopy> dir_;
    std::unique_ptr<ReaderFixture> reader_;

    TAVIControl* clip() const { return FORM1->AVIControl1; }
    void clickOgloszenia() {
        TToolbarButton97* button = FORM1->SectionButtons[8];
        QCOMPARE(button->objectName(), QStringLiteral("ToolbarButton9711"));
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The effects requested, by number.
    QList<int> effects() const {
        QList<int> numbers;
        for (const QString& file : reader_->sound().files())
            numbers << file.at(file.lastIndexOf(QStringLiteral(".dmd")) - 1).digitValue();
        return numbers;
    }
    void start() {
        reader_ = std::make_unique<ReaderFixture>(ReaderFixture::Setup{
            .programDir = dir_->path(), .fakeMusic = true, .recordEffects = true});
        QVERIFY(reader_->started());
    }

private slots:
    void init() { dir_ = std::make_unique<ProgramDirCopy>(); }
    void cleanup() {
        reader_.reset();
        dir_.reset();
    }

    void closedUntilTheFirstClick() {
        start();
        QCOMPARE(clip()->parentWidget(), FORM1->STRONY->Page(38));
        QCOMPARE(clip()->objectName(), QStringLiteral("AVIControl1"));
        QCOMPARE(clip()->pos(), QPoint(176, 8));
        QCOMPARE(clip()->State(), TAVIControl::kClosed);
        QCOMPARE(clip()->FileName(), QString());
        FORM1->ShowPage(38); // reached otherwise, the page does not start it
        QCOMPARE(clip()->State(), TAVIControl::kClosed);
    }

    void eachClickPlaysTheClipOnceFromItsStart() {
        start();
        clickOgloszenia();
        QCOMPARE(FORM1->STRONY->PageIndex(), 38);
        QCOMPARE(effects(), (QList<int>{2, 1}));
        QCOMPARE(clip()->FileName(), AssetFile(Asset::AnnouncementClip));
        QCOMPARE(clip()->State(), TAVIControl::kOpen); // playing once reads "open"
        QVERIFY(clip()->Playing());
        QCOMPARE(clip()->FrameIndex(), 0);
        QVERIFY(clip()->FrameCount() > 3);
        QVERIFY(clip()->width() > 0 && clip()->height() > 0);
        QTRY_VERIFY_WITH_TIMEOUT(clip()->FrameIndex() >= 3, 10000);

        // Again on the page shown: from the first frame, the button's effect alone.
        reader_->sound().clear();
        clickOgloszenia();
        QCOMPARE(effects(), QList<int>{2});
        QCOMPARE(clip()->FrameIndex(), 0);
        QVERIFY(clip()->Playing());
        QCOMPARE(clip()->State(), TAVIControl::kOpen);

        // Once, to the last frame, which stays.
        QTRY_VERIFY_WITH_TIMEOUT(!clip()->Playing(), 30000);
        QCOMPARE(clip()->FrameIndex(), clip()->FrameCount() - 1);
        QCOMPARE(clip()->State(), TAVIControl::kOpen);
        QTest::qWait(2 * clip()->FrameIntervalUs() / 1000 + 20);
        QCOMPARE(clip()->FrameIndex(), clip()->FrameCount() - 1);
        QVERIFY(reader_->boxes().isEmpty());
    }

    // No frame comes before its place in the clip.
    void framesAtTheClipsOwnRate() {
        start();
        clickOgloszenia();
        QElapsedTimer since;
        since.start();
        const int interval = clip()->FrameIntervalUs();
        QVERIFY(interval > 0);
        QTRY_VERIFY_WITH_TIMEOUT(clip()->FrameIndex() >= 3, 10000);
        QVERIFY(since.nsecsElapsed() / 1000 >= qint64(clip()->FrameIndex()) * interval - 2000);
    }

    void leavingThePageNeitherStopsNorResets() {
        start();
        clickOgloszenia();
        QTRY_VERIFY_WITH_TIMEOUT(clip()->FrameIndex() >= 2, 10000);
        FORM1->ShowPage(1);
        const int left = clip()->FrameIndex();
        QVERIFY(clip()->Playing());
        QTRY_VERIFY_WITH_TIMEOUT(clip()->FrameIndex() > left || !clip()->Playing(), 10000);
        FORM1->ShowPage(38);
        QVERIFY(clip()->FrameIndex() >= left);
    }

    void aClipThatCannotBeOpened_data() {
        QTest::addColumn<QByteArray>("contents"); // empty: no file at all
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("a text file") << QByteArray("Ogłoszenia drobne\r\n");
        QTest::newRow("a cut clip") << QByteArray("RIFF\x40\x00\x00\x00"
                                                  "AVI LIST",
                                                  16);
    }
    void aClipThatCannotBeOpened() {
        QFETCH(QByteArray, contents);
        const QString path = dir_->path() + QStringLiteral("PODST/podst4.cdm");
        QVERIFY(QFile::remove(path));
        if (!contents.isEmpty())
            dir_->write("PODST/podst4.cdm", contents);
        start();
        clickOgloszenia();
        QCOMPARE(clip()->State(), TAVIControl::kClosed);
        QCOMPARE(clip()->FrameIndex(), -1);
        QVERIFY(!clip()->OpenError().isEmpty());
        QCOMPARE(FORM1->STRONY->PageIndex(), 38);
        QVERIFY(FORM1->AnnouncementLabel->isVisible());
        QCOMPARE(effects(), (QList<int>{2, 1}));
        QVERIFY(reader_->boxes().isEmpty());
    }
};

QTEST_MAIN(TestAnnouncements)
#include "test_announcements.moc"
