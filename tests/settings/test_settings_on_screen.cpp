// The real program in an X server of the test's own: it shows the switches as the settings
// file beside it says, takes the reader's change, and writes it back when it is closed.
#include "../support/TestFiles.h"
#include "../support/XvfbSession.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>

namespace {

QImage storedPicture(const char* name) {
    return QImage(QStringLiteral(KWARX_PICTURES_DIR "/") + QString::fromLatin1(name));
}

QImage screenShot(const QRect& area) {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Where the opaque pixels of `part` appear as they are in `whole`.
QList<QPoint> placesOf(const QImage& whole, const QImage& picture) {
    const QImage part = picture.convertToFormat(QImage::Format_ARGB32);
    QList<QPoint> places;
    for (int y = 0; y + part.height() <= whole.height(); ++y)
        for (int x = 0; x + part.width() <= whole.width(); ++x) {
            bool same = true;
            for (int j = 0; same && j < part.height(); ++j)
                for (int i = 0; same && i < part.width(); ++i)
                    same = qAlpha(part.pixel(i, j)) < 255 ||
                           whole.pixel(x + i, y + j) == (part.pixel(i, j) | 0xff000000u);
            if (same)
                places << QPoint(x, y);
        }
    return places;
}

// The switches as the options window shows them: music first, then effects, each true when
// the checked glyph is drawn. Empty until both are on screen.
std::optional<std::pair<bool, bool>> switchesOnScreen(const QRect& window) {
    const QImage shot = screenShot(window);
    QList<std::pair<int, bool>> glyphs; // top, checked
    for (const QPoint& p : placesOf(shot, storedPicture("check_checked.png")))
        glyphs << std::pair(p.y(), true);
    for (const QPoint& p : placesOf(shot, storedPicture("check_unchecked.png")))
        glyphs << std::pair(p.y(), false);
    if (glyphs.size() != 2)
        return std::nullopt;
    std::sort(glyphs.begin(), glyphs.end());
    return std::pair(glyphs[0].second, glyphs[1].second);
}

QRect windowTitled(const QString& title) {
    return FindWindow(TestXvfb().display(), title);
}

} // namespace

class TestSettingsOnScreen : public QObject {
    Q_OBJECT
private slots:
    void readerChangesASwitchAndFindsItNextTime() {
        QVERIFY(TestXvfb().running());
        ProgramDirCopy copy;
        copy.write("kwarx.cfg", "FALSE\r\nTRUE\r\n");
        const QString programDir = copy.path();
        QTemporaryDir elsewhere;

        {
            ReaderProcess reader(programDir, elsewhere.path());
            QVERIFY(reader.process().waitForStarted(5000));
            const QRect main = WaitForWindow(TestXvfb().display(), kMainTitle, reader.process());
            if (main.isEmpty())
                QFAIL(("no main window; " + reader.describe()).constData());
            const QRect options = OpenOptionsWithF2(main);
            if (options.isEmpty())
                QFAIL(("F2 opened no options window; " + reader.describe()).constData());

            std::optional<std::pair<bool, bool>> shown;
            QVERIFY(WaitFor([&] { return (shown = switchesOnScreen(options)).has_value(); }));
            QCOMPARE(*shown, std::pair(false, true));

            // Turn the effects off with a click on their switch, then accept.
            const QImage shot = screenShot(options);
            const QList<QPoint> checked = placesOf(shot, storedPicture("check_checked.png"));
            QCOMPARE(checked.size(), 1);
            QVERIFY(ClickAt(TestXvfb().display(), options.topLeft() + checked[0] + QPoint(9, 7)));
            QVERIFY(WaitFor([&] { return switchesOnScreen(options) == std::pair(false, false); }));
            const QList<QPoint> accept = placesOf(screenShot(options), storedPicture("accept.png"));
            QCOMPARE(accept.size(), 1);
            QVERIFY(ClickAt(TestXvfb().display(), options.topLeft() + accept[0] + QPoint(8, 8)));
            QVERIFY2(WaitFor([&] { return windowTitled(kOptionsTitle).isEmpty(); }),
                     "\"Akceptuj\" left the options window open");

            QVERIFY(ClickAt(TestXvfb().display(), CloseBoxOf(main)));
            if (!reader.process().waitForFinished(15000))
                QFAIL(("the close box did not end the program; " + reader.describe()).constData());
            QCOMPARE(reader.process().exitStatus(), QProcess::NormalExit);
            QCOMPARE(reader.process().exitCode(), 0);
        }
        QCOMPARE(ReadFile(programDir + "/kwarx.cfg", "<no file>"),
                 QByteArray("FALSE\r\nFALSE\r\n"));
        QVERIFY(!QFile::exists(elsewhere.filePath("kwarx.cfg")));

        // The next start, from the same other folder, shows the choice the reader made.
        {
            ReaderProcess reader(programDir, elsewhere.path());
            QVERIFY(reader.process().waitForStarted(5000));
            const QRect main = WaitForWindow(TestXvfb().display(), kMainTitle, reader.process());
            if (main.isEmpty())
                QFAIL(("no main window at the next start; " + reader.describe()).constData());
            const QRect options = OpenOptionsWithF2(main);
            if (options.isEmpty())
                QFAIL(("F2 opened no options window at the next start; " + reader.describe())
                          .constData());
            std::optional<std::pair<bool, bool>> shown;
            QVERIFY(WaitFor([&] { return (shown = switchesOnScreen(options)).has_value(); }));
            QCOMPARE(*shown, std::pair(false, false));
            QVERIFY(ClickAt(TestXvfb().display(), CloseBoxOf(options)));
            QVERIFY(WaitFor([&] { return windowTitled(kOptionsTitle).isEmpty(); }));
            QVERIFY(ClickAt(TestXvfb().display(), CloseBoxOf(main)));
            if (!reader.process().waitForFinished(15000))
                QFAIL(("the close box did not end the program; " + reader.describe()).constData());
            QCOMPARE(reader.process().exitCode(), 0);
        }
        QCOMPARE(ReadFile(programDir + "/kwarx.cfg", "<no file>"),
                 QByteArray("FALSE\r\nFALSE\r\n"));
    }
};

int main(int argc, char** argv) {
    return RunUnderXvfb<TestSettingsOnScreen>(argc, argv);
}

#include "test_settings_on_screen.moc"
