#include "../support/TestFiles.h"
#include "components/TAVIControl.h"
#include "platform/AviClip.h"
#include "platform/AviClipFrames.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kClip = QStringLiteral(KWARX_PROGRAM_DIR "/PODST/podst4.cdm");
const QString kOtherClip =
    QStringLiteral(KWARX_TEST_SOURCE_DIR "/platform/clips/pal8_top_down.avi");
constexpr int kClipFrames = 36;

void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

class TestAviControl : public QObject {
    Q_OBJECT
    std::unique_ptr<QWidget> page_;
    TAVIControl* control_ = nullptr;

private slots:
    void init() {
        // A page of a colour no frame has, so that what shows through can be told apart.
        page_ = std::make_unique<QWidget>();
        page_->resize(529, 463);
        QPalette palette = page_->palette();
        palette.setColor(QPalette::Window, QColor(255, 0, 255));
        page_->setPalette(palette);
        page_->setAutoFillBackground(true);
        control_ = new TAVIControl(page_.get(), "AVIControl1", {176, 8, 168, 43});
    }
    void cleanup() { page_.reset(); }

    void statesFollowWhatTheProgramSets() {
        QCOMPARE(control_->State(), TAVIControl::kClosed);
        QCOMPARE(control_->FileName(), QString());
        control_->SetFileName(kClip);
        QCOMPARE(control_->State(), TAVIControl::kClosed);
        QCOMPARE(control_->FrameIndex(), -1);

        // Playing once: the state reads "open" while the frames run.
        control_->SetState(TAVIControl::kPlaying);
        QCOMPARE(control_->State(), TAVIControl::kOpen);
        QVERIFY(control_->Playing());
        QCOMPARE(control_->FrameIndex(), 0);
        QCOMPARE(control_->FrameCount(), kClipFrames);
        QCOMPARE(control_->FrameIntervalUs(), 1000000 / 12);
        control_->SetState(TAVIControl::kOpen); // the state it has: the playback goes on
        QVERIFY(control_->Playing());

        control_->SetState(TAVIControl::kClosed);
        QCOMPARE(control_->FrameIndex(), -1);
        QVERIFY(!control_->Playing());
        control_->SetState(TAVIControl::kOpen); // opened still, at its first frame
        QCOMPARE(control_->State(), TAVIControl::kOpen);
        QCOMPARE(control_->FrameIndex(), 0);
        QVERIFY(!control_->Playing());

        control_->SetFileName(kClip); // the same name keeps the clip
        QCOMPARE(control_->State(), TAVIControl::kOpen);
        control_->SetFileName(kOtherClip); // another closes it
        QCOMPARE(control_->State(), TAVIControl::kClosed);
        QCOMPARE(control_->FileName(), kOtherClip);
    }

    void sizesItselfToTheClipsFrames() {
        control_->SetFileName(kOtherClip);
        control_->SetState(TAVIControl::kOpen);
        QCOMPARE(control_->geometry(), QRect(176, 8, 37, 21));
        control_->SetFileName(kClip);
        control_->SetState(TAVIControl::kOpen);
        QCOMPARE(control_->geometry(), QRect(176, 8, 168, 43));
    }

    void playsEveryFrameOnceAtTheClipsRate_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("frameCount");
        QTest::addColumn<int>("intervalUs");
        QTest::newRow("the announcement, 12 a second") << kClip << kClipFrames << 1000000 / 12;
        QTest::newRow("an ffmpeg clip, 10 a second") << kOtherClip << 5 << 100000;
    }

    void playsEveryFrameOnceAtTheClipsRate() {
        QFETCH(QString, path);
        QFETCH(int, frameCount);
        QFETCH(int, intervalUs);
        QSignalSpy shown(control_, &TAVIControl::FrameShown);
        QElapsedTimer clock;
        qint64 lastFrameAtMs = 0;
        connect(control_, &TAVIControl::FrameShown, this, [&] { lastFrameAtMs = clock.elapsed(); });
        control_->SetFileName(path);
        clock.start();
        control_->SetState(TAVIControl::kPlaying);
        QCOMPARE(control_->FrameIntervalUs(), intervalUs);
        // The bound only keeps a fault from hanging the test.
        QTRY_VERIFY_WITH_TIMEOUT(!control_->Playing(), 20000);
        QList<int> frames;
        for (const QList<QVariant>& signal : shown)
            frames += signal.at(0).toInt();
        QList<int> expected;
        for (int i = 0; i < frameCount; ++i)
            expected += i;
        QCOMPARE(frames, expected);
        QCOMPARE(control_->FrameIndex(), frameCount - 1);
        QCOMPARE(control_->State(), TAVIControl::kOpen);
        // Frames never come early, only late on a busy machine: the last one is shown no
        // sooner than its place in the clip.
        QVERIFY2(lastFrameAtMs >= qint64(frameCount - 1) * intervalUs / 1000,
                 qPrintable(QString("the last frame came after %1 ms").arg(lastFrameAtMs)));
        QTest::qWait(2 * intervalUs / 1000); // and nothing comes after it
        QCOMPARE(shown.size(), frameCount);
    }

    void playingAgainReopensTheClipAndStartsFromTheFirstFrame() {
        QTemporaryDir dir;
        const QString path = dir.filePath("podst4.cdm");
        write(path, ReadFile(kClip));
        control_->SetFileName(path);
        control_->SetState(TAVIControl::kPlaying);
        for (int i = 0; i < 5; ++i)
            control_->NextFrame();
        QCOMPARE(control_->FrameIndex(), 5);
        control_->SetState(TAVIControl::kPlaying);
        QCOMPARE(control_->FrameIndex(), 0);
        QVERIFY(control_->Playing());

        // Played to its end, then again: the file is read anew, here a clip of another size.
        while (control_->Playing())
            control_->NextFrame();
        QCOMPARE(control_->FrameIndex(), kClipFrames - 1);
        write(path, ReadFile(kOtherClip));
        control_->SetState(TAVIControl::kPlaying);
        QCOMPARE(control_->FrameIndex(), 0);
        QCOMPARE(control_->size(), QSize(37, 21));
        QVERIFY(control_->Playing());

        // A clip that can no longer be opened leaves the control closed and empty.
        write(path, "gone");
        control_->SetState(TAVIControl::kPlaying);
        QCOMPARE(control_->State(), TAVIControl::kClosed);
        QVERIFY(!control_->Playing());
    }

    void aClipThatCannotBeOpenedShowsNothing_data() {
        QTest::addColumn<QByteArray>("bytes"); // null: no file at all
        QTest::addColumn<QString>("error");
        QTest::newRow("missing") << QByteArray() << "Cannot open file";
        QTest::newRow("a text file")
            << QByteArray("Tu może być Twoja reklama!\n") << "not a RIFF AVI file";
        QTest::newRow("cut short") << ReadFile(kClip).left(5000) << "the file is cut short";
    }

    void aClipThatCannotBeOpenedShowsNothing() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const QString path = dir.filePath("podst4.cdm");
        if (!bytes.isNull())
            write(path, bytes);
        control_->SetFileName(path);
        control_->SetState(TAVIControl::kPlaying);
        QCOMPARE(control_->State(), TAVIControl::kClosed);
        QCOMPARE(control_->FrameIndex(), -1);
        QVERIFY(!control_->Playing());
        QVERIFY2(control_->OpenError().contains(error), qPrintable(control_->OpenError()));
        const QImage page = page_->grab().toImage();
        for (int y = 0; y < page.height(); y += 3)
            for (int x = 0; x < page.width(); x += 3)
                QCOMPARE(QColor(page.pixel(x, y)), QColor(255, 0, 255));
    }

    void theFirstFramesCornerColourShowsThePageThrough() {
        control_->SetFileName(kClip);
        control_->SetState(TAVIControl::kOpen);
        const QImage page = page_->grab().toImage();
        const QPoint at = control_->pos();
        // The corner, white in the clip, shows the page; the banner's middle shows the clip.
        QCOMPARE(QColor(page.pixel(at)), QColor(255, 0, 255));
        QCOMPARE(QColor(page.pixel(at + QPoint(167, 42))), QColor(255, 0, 255));
        const QColor middle = page.pixel(at + QPoint(84, 21));
        QVERIFY2(middle != QColor(255, 0, 255) && middle != QColor(Qt::white),
                 qPrintable(middle.name()));
        // Outside the control the page is untouched.
        QCOMPARE(QColor(page.pixel(at + QPoint(84, 50))), QColor(255, 0, 255));
    }

    // Clips of 16-, 24- and 32-bit colours that ffmpeg wrote are shown as the palette ones are:
    // every pixel of the first frame's corner colour shows the page, every other one the frame.
    void clipsOfColoursShowTheirFramesWithTheSameCorner_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("16-bit") << "rgb16";
        QTest::newRow("24-bit") << "rgb24";
        QTest::newRow("32-bit") << "rgb32";
    }
    void clipsOfColoursShowTheirFramesWithTheSameCorner() {
        QFETCH(QString, name);
        const QString path = QStringLiteral(KWARX_TEST_SOURCE_DIR "/platform/clips/") + name +
                             QStringLiteral(".avi");
        const QImage frame =
            AviClipFrames(OpenAviClip(path)).Image().convertToFormat(QImage::Format_RGB32);
        control_->SetFileName(path);
        control_->SetState(TAVIControl::kOpen);
        QCOMPARE(control_->size(), frame.size());
        const QImage page = page_->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb corner = frame.pixel(0, 0);
        int through = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) {
                const QRgb shown = page.pixel(control_->pos() + QPoint(x, y));
                const QRgb expected =
                    frame.pixel(x, y) == corner ? qRgb(255, 0, 255) : frame.pixel(x, y);
                through += frame.pixel(x, y) == corner;
                QVERIFY2(shown == expected, qPrintable(QString("pixel %1, %2: %3 for %4")
                                                           .arg(x)
                                                           .arg(y)
                                                           .arg(QColor(shown).name())
                                                           .arg(QColor(expected).name())));
            }
        QVERIFY(through > 0 && through < frame.width() * frame.height());
    }
};

QTEST_MAIN(TestAviControl)
#include "test_avi_control.moc"
