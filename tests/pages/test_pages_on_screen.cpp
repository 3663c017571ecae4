// The home, intro, tips, links and announcements pages as a real X server shows them: each page is
// taken from the screen, saved beside the test (page_NN.png) for a person to look at, and
// checked for the parts a reader sees first.
#include "../support/ReaderFixture.h"
#include "../support/XvfbSession.h"

#include "components/TAVIControl.h"
#include "components/TJPEGImage.h"
#include "components/TUrlLabel.h"
#include "vcl/TComboBox.h"
#include "vcl/TNotebook.h"
#include "windows/Forms.h"
#include "windows/Unit1.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QScreen>
#include <QTest>

namespace {

// How many pixels of `rect` come within `tolerance` of `colour` in each channel.
int pixelsNear(const QImage& shot, const QRect& rect, const QColor& colour, int tolerance = 40) {
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            n += qAbs(c.red() - colour.red()) <= tolerance &&
                 qAbs(c.green() - colour.green()) <= tolerance &&
                 qAbs(c.blue() - colour.blue()) <= tolerance;
        }
    return n;
}

} // namespace

class TestPagesOnScreen : public QObject {
    Q_OBJECT
    std::unique_ptr<ReaderFixture> reader_;

    // Page `n` as the screen shows it, in the page's own coordinates.
    QImage shoot(int n) {
        FORM1->ShowPage(n);
        QTest::qWait(300);
        QWidget* page = FORM1->STRONY->Page(n);
        const QPoint at = page->mapToGlobal(QPoint(0, 0));
        const QImage shot =
            page->screen()->grabWindow(0, at.x(), at.y(), page->width(), page->height()).toImage();
        shot.save(
            QDir::current().filePath(QStringLiteral("page_%1.png").arg(n, 2, 10, QChar('0'))));
        return shot;
    }

private slots:
    void initTestCase() {
        QVERIFY2(TestXvfb().running(), "no Xvfb");
        reader_ = std::make_unique<ReaderFixture>(
            ReaderFixture::Setup{.fakeMusic = true, .recordEffects = true});
        QVERIFY(reader_->started());
    }
    void cleanupTestCase() { reader_.reset(); }

    void home() {
        const QImage shot = shoot(0);
        for (const QRect tag : {QRect(32, 256, 73, 15), QRect(32, 336, 73, 15),
                                QRect(288, 256, 73, 15), QRect(288, 352, 73, 15)}) {
            QVERIFY(pixelsNear(shot, tag, Qt::black, 10) > 73 * 15 / 2);
            QVERIFY(pixelsNear(shot, tag, QColor(255, 255, 0), 40) > 40);
        }
        for (const QWidget* picture :
             {static_cast<QWidget*>(FORM1->JPEGImage2), static_cast<QWidget*>(FORM1->JPEGImage3),
              static_cast<QWidget*>(FORM1->JPEGImage4)}) {
            const QRect r = picture->geometry();
            QVERIFY(pixelsNear(shot, r, Qt::white, 8) < r.width() * r.height() / 2);
        }
    }

    void intro() {
        const QImage shot = shoot(9);
        QCOMPARE(shot.size(), QSize(537, 463));
        QVERIFY(pixelsNear(shot, {0, 0, 529, 25}, QColor(160, 160, 160), 40) > 529 * 10);
        QVERIFY(pixelsNear(shot, {0, 32, 529, 337}, Qt::black, 60) > 2000); // the welcome
        QVERIFY(pixelsNear(shot, {192 + 16, 368 + 24, 100, 12}, QColor(0, 0, 128), 40) > 40);
    }

    void tips() {
        FORM1->ShowPage(36);
        FORM1->ComboBox1->SetItemIndex(19);
        FORM1->Tipsy->SetPageIndex(19);
        const QImage shot = shoot(36);
        QVERIFY(pixelsNear(shot, {8, 48, 497, 1}, Qt::black, 10) > 490);             // the line
        QVERIFY(pixelsNear(shot, {8, 49, 497, 1}, QColor(192, 192, 192), 10) > 490); // its shadow
        QVERIFY(pixelsNear(shot, {28, 18, 200, 19}, Qt::black, 60) > 100);           // "Wargasm"
        QVERIFY(pixelsNear(shot, {0, 60, 529, 360}, Qt::black, 60) > 500);           // its tip
    }

    void links() {
        const QImage shot = shoot(37);
        for (size_t k = 0; k < FORM1->UrlLabels.size(); ++k) {
            const QRect link = FORM1->UrlLabels[k]->geometry();
            QVERIFY2(pixelsNear(shot, link, QColor(0, 0, 255), 30) > link.width(),
                     qPrintable(FORM1->UrlLabels[k]->Caption()));
        }
        QVERIFY(pixelsNear(shot, {0, 432, 273, 25}, QColor(160, 160, 160), 40) > 273 * 10);
    }

    // With the clip half-way through.
    void announcements() {
        TAVIControl* clip = FORM1->AVIControl1;
        FORM1->StartAnnouncementClip();
        QTRY_VERIFY_WITH_TIMEOUT(clip->FrameIndex() >= clip->FrameCount() / 2, 20000);
        const QImage shot = shoot(38);
        QVERIFY(pixelsNear(shot, clip->geometry(), Qt::white, 8) <
                clip->width() * clip->height() * 9 / 10);
        QVERIFY(pixelsNear(shot, {56, 440, 422, 16}, QColor(0, 0, 255), 30) > 400);
    }
};

int main(int argc, char** argv) {
    return RunUnderXvfb<TestPagesOnScreen, QApplication>(argc, argv);
}

#include "test_pages_on_screen.moc"
