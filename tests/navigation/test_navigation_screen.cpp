// The reader as a new user meets it, in an X server with a window manager: "Artykuły" drops
// its menu under the button, an entry shows its page, a second press on the button only
// closes the menu, and "Redakcja" opens the credits that "Powrót" closes.
#include "../support/TestFiles.h"
#include "../support/XvfbSession.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScopeGuard>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <functional>

namespace {

QImage screenShot() {
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
        QImage::Format_RGB32);
}

// Kept beside the test for a person to look at.
void keep(const QImage& shot, const QString& name) {
    shot.save(QDir::current().filePath(name));
}

// The smallest rectangle holding every pixel that differs between the two, within `area`.
QRect changed(const QImage& before, const QImage& after, const QRect& area) {
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

// The screen once `ok` holds for it, or as it is after `ms` when it never does.
QImage waitForScreen(const std::function<bool(const QImage&)>& ok, int ms = 5000) {
    QDeadlineTimer deadline(ms);
    QImage shot = screenShot();
    while (!ok(shot) && !deadline.hasExpired()) {
        QTest::qWait(100);
        shot = screenShot();
    }
    QTest::qWait(200); // and a little more, for what follows at once (a menu dropped again)
    return screenShot();
}

bool same(const QImage& a, const QImage& b, const QRect& area) {
    return a.copy(area) == b.copy(area);
}

QSet<QRgb> coloursIn(const QImage& shot, const QRect& area) {
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            colours.insert(shot.pixel(x, y) & 0xffffff);
    return colours;
}

} // namespace

class TestNavigationScreen : public QObject {
    Q_OBJECT
private slots:
    void aNewUserFindsAnArticleAndTheCredits() {
        QVERIFY(TestXvfb().running());
        const QString display = TestXvfb().display();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));

        QProcess windowManager;
        windowManager.setProcessEnvironment(env);
        windowManager.start(QStringLiteral("openbox"), {});
        QVERIFY(windowManager.waitForStarted(5000));
        auto endWindowManager = qScopeGuard([&] {
            windowManager.terminate();
            if (!windowManager.waitForFinished(3000))
                windowManager.kill();
        });
        QTest::qWait(500);

        ProgramDirCopy dir;
        ReaderProcess program(dir.path());
        QProcess& reader = program.process();
        QVERIFY(reader.waitForStarted(5000));
        const QRect frame = WaitForWindow(display, QStringLiteral("Kwarx #1 "), reader);
        if (frame.isEmpty())
            QFAIL(("no main window; " + program.describe()).constData());
        const int edge = (frame.width() - 642) / 2;
        const QPoint client = frame.topLeft() + QPoint(edge, frame.height() - 480 - edge);
        // Painted: the menu column and the home page's pictures are there.
        const QImage home = waitForScreen([&](const QImage& shot) {
            return coloursIn(shot, QRect(client, QSize(642, 463))).size() > 256;
        });
        QTest::qWait(500); // and activated
        keep(home, "home.png");
        QVERIFY(same(home, screenShot(), QRect(client, QSize(642, 463))));

        // "Artykuły": left 4, top 192, 79 x 22; its menu drops from the bottom-left corner.
        const QPoint artykuly = client + QPoint(4 + 40, 192 + 11);
        const QPoint menuCorner = client + QPoint(4, 192 + 22);
        const QRect belowCorner(menuCorner, QPoint(home.width() - 1, home.height() - 1));
        // The menu column under the button, where the menu lies while it is open.
        const QRect column(menuCorner, client + QPoint(104, 462));
        QVERIFY(ClickAt(display, artykuly));
        const QImage menuOpen =
            waitForScreen([&](const QImage& shot) { return !same(home, shot, column); });
        keep(menuOpen, "menu_open.png");
        const QRect menu = changed(home, menuOpen, belowCorner);
        QCOMPARE(menu.topLeft(), menuCorner);
        QVERIFY2(menu.height() > 13 * 12, "the menu is too small for its 13 entries");

        // The last of the 13 entries is "Biologiczny procesor"; it shows page 1.
        QVERIFY(ClickAt(display, QPoint(menu.left() + 40, menu.bottom() - menu.height() / 26)));
        const QRect titleBar(client + QPoint(105, 432), QSize(273, 25));
        const QImage page1 = waitForScreen([&](const QImage& shot) {
            return same(home, shot, column) && !same(home, shot, titleBar);
        });
        keep(page1, "page1.png");
        QVERIFY2(same(home, page1, column), "the menu is still on screen");
        // Page 1's title bar, left of its three buttons: grey at its edges, silver in the middle.
        const QColor top(page1.pixel(titleBar.left() + 2, titleBar.top()));
        const QColor middle(page1.pixel(titleBar.left() + 2, titleBar.center().y()));
        QVERIFY2(qAbs(top.red() - 128) <= 8, qPrintable(top.name()));
        QVERIFY2(qAbs(middle.red() - 192) <= 8, qPrintable(middle.name()));
        QVERIFY(!same(home, page1, titleBar));

        // A second press on the button while its menu is open only closes the menu.
        QVERIFY(ClickAt(display, artykuly));
        const QImage openAgain =
            waitForScreen([&](const QImage& shot) { return !same(page1, shot, column); });
        QVERIFY2(!same(page1, openAgain, column), "the menu did not open");
        QVERIFY(ClickAt(display, artykuly));
        const QImage closedAgain =
            waitForScreen([&](const QImage& shot) { return same(page1, shot, column); });
        keep(closedAgain, "menu_closed_by_its_button.png");
        QVERIFY2(same(page1, closedAgain, column), "the menu opened again");

        // "Redakcja", the last button: the credits, centred on the screen, over the texture.
        const QRect window(QPoint((home.width() - 427) / 2, (home.height() - 369) / 2),
                           QSize(427, 369));
        const QRect textured(window.topLeft() + QPoint(10, 155), QSize(400, 25));
        const QSet<QRgb> greys{0xe4e4e4, 0xfcfcfc};
        QVERIFY(ClickAt(display, client + QPoint(4 + 40, 360 + 11)));
        const QImage credits =
            waitForScreen([&](const QImage& shot) { return coloursIn(shot, textured) == greys; });
        keep(credits, "credits.png");
        const QSet<QRgb> texture = coloursIn(credits, textured);
        QCOMPARE(texture, greys);
        // "Powrót" closes it, and page 1 is still there.
        QVERIFY(ClickAt(display, window.topLeft() + QPoint(320 + 50, 340 + 12)));
        const QRect aboveBanner(client, QSize(642, 463)); // the banner goes on scrolling
        const QImage back =
            waitForScreen([&](const QImage& shot) { return same(page1, shot, aboveBanner); });
        QVERIFY2(same(page1, back, aboveBanner), "the main window changed under the credits");

        // The close box ends the program.
        QVERIFY(ClickAt(display, frame.topLeft() + QPoint(frame.width() - 3 - 10, 3 + 9)));
        if (!reader.waitForFinished(15000))
            QFAIL(("the close box did not end the program; " + program.describe()).constData());
        QCOMPARE(reader.exitCode(), 0);
    }
};

int main(int argc, char** argv) {
    return RunUnderXvfb<TestNavigationScreen>(argc, argv);
}

#include "test_navigation_screen.moc"
