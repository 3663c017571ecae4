// The article actions in an X server of the test's own. The photo viewer, opened by the photo
// buttons of the pages: maximised, scrolled where the photo is larger than the screen,
// centred where it is smaller, and closed by Escape or a click on the photo alone. The
// information box and the save dialog as the reader sees them.
#include "../support/ReaderFixture.h"
#include "../support/XvfbSession.h"

#include "components/TJPEGImage.h"
#include "components/TMSOfficeCaption.h"
#include "components/TOskelButton.h"
#include "content/AssetTable.h"
#include "vcl/BoxCaption.h"
#include "vcl/InformationBox.h"
#include "vcl/TLabel.h"
#include "vcl/TNotebook.h"
#include "windows/Forms.h"
#include "windows/Unit1.h"
#include "windows/Unit4.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

constexpr int kBigPhotoPage = 29;   // photo 8, 2400 x 1500
constexpr int kSmallPhotoPage = 34; // photo 10, 320 x 200
constexpr int kOtherPhotoPage = 22; // photo 6, 800 x 600

// Beside the test program, as the other screen tests keep theirs: a folder of this build's
// own, which no other copy of the suite on the machine writes to.
QString shotsDir() {
    const QString dir = QDir::current().filePath(QStringLiteral("photo_viewer"));
    QDir().mkpath(dir);
    return dir;
}

QImage screenShot() {
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
        QImage::Format_RGB32);
}

// Clicks the photo button of `page` and runs `whileOpen` once the viewer has been activated.
// Should the viewer still be open long after, it is closed, so that no test can hang in it.
// True when the viewer came up.
bool openPhoto(int page, const std::function<void()>& whileOpen) {
    FORM1->ShowPage(page);
    bool came = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        if (ZDJECIE->isVisible())
            ZDJECIE->Close();
    });
    WhenIdle([&] {
        came = ZDJECIE->isVisible();
        if (!came)
            return;
        watchdog.start(20000);
        if (!QTest::qWaitFor(
                [] { return ZDJECIE->isActiveWindow() && ZDJECIE->ScrollRanges().isValid(); },
                5000))
            qWarning("the viewer was never activated");
        QTest::qWait(100); // painted
        whileOpen();
    });
    QTest::mouseClick(FORM1->Pages[size_t(page)].photo, Qt::LeftButton);
    QTest::qWait(0);
    watchdog.stop();
    return came;
}

QPoint onScreen(QWidget* widget, QPoint at) {
    return widget->mapToGlobal(at);
}

} // namespace

class TestActionsOnScreen : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramDirCopy> dir_;
    std::unique_ptr<ReaderFixture> reader_;

    void start() {
        reader_ = std::make_unique<ReaderFixture>(
            ReaderFixture::Setup{.programDir = dir_->path(), .activate = true});
        QVERIFY(reader_->started());
    }

private slots:
    void init() { dir_ = std::make_unique<ProgramDirCopy>(); }
    void cleanup() {
        reader_.reset();
        dir_.reset();
    }

    void theWindow() {
        start();
        QCOMPARE(ZDJECIE->Caption(), QStringLiteral("Zdjęcie") + QString(28, ' '));
        QCOMPARE(ZDJECIE->ClientSize(), QSize(427, 273));
        QCOMPARE(ZDJECIE->Label1->text(), QStringLiteral("Wciśnij ESCAPE"));
        QCOMPARE(ZDJECIE->Label1->pos(), QPoint(8, 8));
        QVERIFY(ZDJECIE->Label1->width() >= ZDJECIE->Label1->sizeHint().width()); // not cut
        QCOMPARE(ZDJECIE->JPEGImage1->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(ZDJECIE->Label1->cursor().shape(), Qt::ArrowCursor);
    }

    // The large photo: the viewer covers the screen, and both scroll bars scroll the photo.
    void aPhotoLargerThanTheScreenScrolls() {
        start();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(openPhoto(kBigPhotoPage, [&] {
            QCOMPARE(ZDJECIE->frameGeometry(), screen);
            QCOMPARE(ZDJECIE->ScrollRanges(), QSize(2400, 1500));
            QVERIFY(ZDJECIE->HorzScrollBar()->isVisible());
            QVERIFY(ZDJECIE->VertScrollBar()->isVisible());
            QCOMPARE(ZDJECIE->JPEGImage1->size(), QSize(2400, 1500));
            QWidget* view = ZDJECIE->JPEGImage1->parentWidget()->parentWidget();
            QCOMPARE(ZDJECIE->HorzScrollBar()->maximum(), 2400 - view->width());
            QCOMPARE(ZDJECIE->VertScrollBar()->maximum(), 1500 - view->height());
            screenShot().save(shotsDir() + "/big_top_left.png");
            ZDJECIE->HorzScrollBar()->setValue(ZDJECIE->HorzScrollBar()->maximum());
            ZDJECIE->VertScrollBar()->setValue(ZDJECIE->VertScrollBar()->maximum());
            QTest::qWait(100);
            // The photo's bottom right corner now lies at the view's bottom right corner.
            QCOMPARE(ZDJECIE->JPEGImage1->mapTo(view, QPoint(2400, 1500)),
                     QPoint(view->width(), view->height()));
            screenShot().save(shotsDir() + "/big_bottom_right.png");
            QVERIFY(PressKey(TestXvfb().display(), "Escape"));
            QTRY_VERIFY_WITH_TIMEOUT(!ZDJECIE->isVisible(), 5000);
        }));
        QVERIFY(!ZDJECIE->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(FORM1->isActiveWindow(), 5000);
        QCOMPARE(FORM1->STRONY->PageIndex(), kBigPhotoPage);
        QCOMPARE(ZDJECIE->JPEGImage1->Picture().size(), QSize(2400, 1500)); // kept while hidden
        QVERIFY(reader_->boxes().isEmpty());
    }

    // The small photo: centred in the maximised viewer on white, with no scroll bars; the
    // next photo gets the ranges of its own size.
    void aSmallPhotoIsCentred() {
        start();
        QVERIFY(openPhoto(kBigPhotoPage, [] { ZDJECIE->Close(); }));
        QVERIFY(openPhoto(kSmallPhotoPage, [&] {
            QCOMPARE(ZDJECIE->ScrollRanges(), QSize(320, 200));
            QVERIFY(!ZDJECIE->HorzScrollBar()->isVisible());
            QVERIFY(!ZDJECIE->VertScrollBar()->isVisible());
            const QImage shot = screenShot();
            shot.save(shotsDir() + "/small_centred.png");
            const QRect client(ZDJECIE->Client()->mapToGlobal(QPoint(0, 0)),
                               ZDJECIE->Client()->size());
            const QRect photo(client.topLeft() +
                                  QPoint((client.width() - 320) / 2, (client.height() - 200) / 2),
                              QSize(320, 200));
            QVERIFY(qAbs(ZDJECIE->JPEGImage1->mapToGlobal(QPoint(0, 0)).x() - client.x()) <= 1);
            // White around the photo, the photo itself in the middle.
            for (QPoint p : {photo.topLeft() - QPoint(4, 4), photo.bottomRight() + QPoint(4, 4),
                             QPoint(client.left() + 200, client.bottom() - 10)})
                QCOMPARE(QColor(shot.pixel(p)), QColor(Qt::white));
            const QImage decoded = ZDJECIE->JPEGImage1->Picture();
            int same = 0;
            int looked = 0;
            for (int y = 10; y < 200; y += 37)
                for (int x = 10; x < 320; x += 41, ++looked)
                    same += shot.pixel(photo.topLeft() + QPoint(x, y)) ==
                            (decoded.pixel(x, y) | 0xff000000u);
            QCOMPARE(same, looked);
            ZDJECIE->Close();
        }));
    }

    void closing_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Escape") << "key Escape" << true;
        QTest::newRow("a click on the photo") << "click photo" << true;
        QTest::newRow("a click on the label") << "click label" << false;
        QTest::newRow("Enter") << "key Return" << false;
        QTest::newRow("a letter") << "key a" << false;
        QTest::newRow("F2") << "key F2" << false;
        QTest::newRow("the close box") << "close box" << true;
    }
    void closing() {
        QFETCH(QString, action);
        QFETCH(bool, closes);
        start();
        bool closed = false;
        QVERIFY(openPhoto(kOtherPhotoPage, [&] {
            const QString display = TestXvfb().display();
            if (action.startsWith("key "))
                QVERIFY(PressKey(display, action.mid(4)));
            else if (action == "click photo")
                QVERIFY(ClickAt(
                    display, onScreen(ZDJECIE->JPEGImage1, ZDJECIE->JPEGImage1->rect().center())));
            else if (action == "click label")
                QVERIFY(ClickAt(display, onScreen(ZDJECIE->Label1, QPoint(30, 6))));
            else
                ZDJECIE->MSOfficeCaption1->findChild<QAbstractButton*>()->click();
            closed = QTest::qWaitFor([] { return !ZDJECIE->isVisible(); }, closes ? 5000 : 1000);
            if (!closed)
                ZDJECIE->Close();
        }));
        QCOMPARE(closed, closes);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(reader_->boxes().isEmpty());
    }

    // A photo that cannot be shown: its box, no viewer, and the last photo kept.
    void photosThatCannotBeShown_data() {
        QTest::addColumn<QString>("damage");
        QTest::newRow("missing") << "missing";
        QTest::newRow("cut short") << "cut short";
        QTest::newRow("a text file") << "text";
    }
    void photosThatCannotBeShown() {
        QFETCH(QString, damage);
        const QString name = QStringLiteral("PHOTOS/photo8.cdm");
        const QByteArray whole = ReadFile(dir_->path() + name);
        if (damage == "missing")
            dir_->remove(name);
        else if (damage == "cut short")
            dir_->write(name, whole.left(whole.size() / 2));
        else
            dir_->write(name, "Zdjęcie\r\n");
        start();
        QVERIFY(openPhoto(kSmallPhotoPage, [] { ZDJECIE->Close(); }));
        const bool came = openPhoto(kBigPhotoPage, [] { ZDJECIE->Close(); });
        QVERIFY(!came);
        QCOMPARE(reader_->boxes().size(), 1);
        QCOMPARE(reader_->boxes()[0].title, QStringLiteral("Kwarx #1"));
        const QString text = reader_->boxes()[0].text;
        if (damage == "missing")
            QCOMPARE(text, "Cannot open file " + AssetFile(PhotoAsset(8)) + ".");
        else if (damage == "text")
            QVERIFY2(text.startsWith("Not a JPEG file: starts with 0x5a 0x64"), qPrintable(text));
        else
            QVERIFY2(!text.startsWith("Cannot open") && text.size() > 2, qPrintable(text));
        QCOMPARE(ZDJECIE->JPEGImage1->Picture().size(), QSize(320, 200));
        QCOMPARE(FORM1->STRONY->PageIndex(), kBigPhotoPage);
    }

    // The credits box on the screen's centre, its whole frame as openbox puts it around the
    // box, though the main window was moved to a corner; its text wrapped within half the
    // screen's width (page 17), and a box of a short text (page 36) still as wide as its caption
    // needs.
    void theInformationBox_data() {
        QTest::addColumn<int>("page");
        QTest::newRow("long text") << 17;
        QTest::newRow("short text") << 36;
    }
    void theInformationBox() {
        QFETCH(int, page);
        QProcess windowManager;
        windowManager.start(QStringLiteral("openbox"), {});
        QVERIFY(windowManager.waitForStarted(5000));
        auto endWindowManager = qScopeGuard([&] {
            windowManager.terminate();
            if (!windowManager.waitForFinished(3000))
                windowManager.kill();
        });
        QTest::qWait(500);
        start();
        FORM1->move(0, 0);
        FORM1->ShowPage(page);
        QTest::qWait(100);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QRect box;
        int textWidth = 0;
        QMargins frame;
        WhenIdle([&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            QTest::qWaitForWindowExposed(modal);
            QTest::qWaitFor([&] { return !modal->windowHandle()->frameMargins().isNull(); }, 5000);
            QTest::qWait(300);
            box = modal->frameGeometry();
            frame = modal->windowHandle()->frameMargins();
            textWidth =
                modal->findChild<QLabel*>(QString::fromLatin1(kInformationTextName))->width();
            screenShot().save(shotsDir() + QStringLiteral("/information_page%1.png").arg(page));
            QVERIFY(PressKey(TestXvfb().display(), "Return"));
            if (!QTest::qWaitFor([&] { return !modal->isVisible(); }, 5000))
                modal->close();
        });
        QTest::mouseClick(FORM1->Pages[size_t(page)].info, Qt::LeftButton);
        QVERIFY(!box.isEmpty());
        QVERIFY2(frame.top() > 0, "openbox put no frame around the box");
        QVERIFY(textWidth <= screen.width() / 2);
        QVERIFY(box.width() - frame.left() - frame.right() >= CaptionWidthFor("Information"));
        QVERIFY2(qAbs(box.center().x() - screen.center().x()) <= 1 &&
                     qAbs(box.center().y() - screen.center().y()) <= 1,
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(box.x())
                                .arg(box.y())
                                .arg(box.width())
                                .arg(box.height())));
    }

    // The program's save dialog, in Polish, offering "kwarx" as the name; cancelled.
    void theSaveDialog() {
        start();
        FORM1->ShowPage(1);
        QStringList filters;
        WhenIdle([&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            QTest::qWaitForWindowExposed(dialog);
            QTest::qWait(300);
            filters = dialog->nameFilters();
            screenShot().save(shotsDir() + "/save_dialog.png");
            static_cast<QDialog*>(dialog)->reject();
        });
        QTest::mouseClick(FORM1->Pages[1].save, Qt::LeftButton);
        QCOMPARE(filters, QStringList{"Plik tekstowy (*.txt)"});
        QVERIFY(reader_->boxes().isEmpty());
    }

    // A photo that another program wrote: cjpeg's output, shown at its own size.
    void aPhotoWrittenByCjpeg() {
        const QString cjpeg = QStandardPaths::findExecutable("cjpeg");
        if (cjpeg.isEmpty())
            QSKIP("cjpeg is not installed");
        QImage picture(1500, 300, QImage::Format_RGB888);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
        const QString ppm = dir_->path() + "source.ppm";
        QVERIFY(picture.save(ppm, "PPM"));
        QProcess tool;
        tool.start(cjpeg, {"-quality", "75", "-progressive", "-outfile",
                           dir_->path() + "PHOTOS/photo6.cdm", ppm});
        QVERIFY(tool.waitForFinished(10000) && tool.exitCode() == 0);
        start();
        QVERIFY(openPhoto(kOtherPhotoPage, [] {
            QCOMPARE(ZDJECIE->ScrollRanges(), QSize(1500, 300));
            QVERIFY(ZDJECIE->HorzScrollBar()->isVisible());
            QVERIFY(!ZDJECIE->VertScrollBar()->isVisible());
            screenShot().save(shotsDir() + "/cjpeg_wide.png");
            ZDJECIE->Close();
        }));
        QVERIFY(reader_->boxes().isEmpty());
    }
};

int main(int argc, char** argv) {
    return RunUnderXvfb<TestActionsOnScreen, QApplication>(argc, argv);
}

#include "test_actions_on_screen.moc"
