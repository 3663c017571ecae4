// The tray icon docked in a real X11 notification area that starts after it, clicked with a real
// pointer: the click is the release of the left button, not its press.
#include "../support/TestFiles.h"
#include "../support/XvfbSession.h"

#include "components/TWinTaskbar.h"
#include "vcl/TApplication.h"
#include "vcl/TForm.h"

#include <QApplication>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// A program of the desktop on the test's server; ended with the object.
class DesktopProgram {
public:
    DesktopProgram(const QString& program, const QStringList& arguments) {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), TestXvfb().display());
        process_.setProcessEnvironment(env);
        process_.start(program, arguments);
    }
    ~DesktopProgram() {
        process_.terminate();
        if (!process_.waitForFinished(3000))
            process_.kill();
        process_.waitForFinished(1000);
    }
    bool started() { return process_.waitForStarted(5000); }

private:
    QProcess process_;
};

// trayer, the notification area.
struct NotificationArea : DesktopProgram {
    NotificationArea()
        : DesktopProgram(QStringLiteral("trayer"),
                         {QStringLiteral("--SetDockType"), QStringLiteral("false"),
                          QStringLiteral("--SetPartialStrut"), QStringLiteral("false"),
                          QStringLiteral("--widthtype"), QStringLiteral("request")}) {}
};

// What xwininfo with `arguments` prints about the test's server.
QString WindowInfo(const QStringList& arguments) {
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), TestXvfb().display());
    tool.setProcessEnvironment(env);
    tool.start(QStringLiteral("xwininfo"), arguments);
    return tool.waitForFinished(10000) ? QString::fromUtf8(tool.readAllStandardOutput())
                                       : QString();
}

// Where the windows titled `title` are on the test's server: those on the screen alone, also
// the ones docked in the notification area.
QList<QRect> WindowsTitled(const QString& title) {
    // e.g. 0x800010 "Kwarx #1": ("kwarx" "kwarx")  22x24+0+0  +629+999
    const QRegularExpression line(
        QStringLiteral("(0x[0-9a-f]+) \"") + QRegularExpression::escape(title) +
        QStringLiteral("\": \\(.*\\)\\s+(\\d+)x(\\d+)\\S*\\s+\\+(-?\\d+)\\+(-?\\d+)"));
    QList<QRect> windows;
    const QString tree = WindowInfo({QStringLiteral("-root"), QStringLiteral("-tree")});
    for (const QString& text : tree.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = line.match(text);
        if (match.hasMatch() &&
            WindowInfo({QStringLiteral("-id"), match.captured(1)}).contains("IsViewable"))
            windows << QRect(match.captured(4).toInt(), match.captured(5).toInt(),
                             match.captured(2).toInt(), match.captured(3).toInt());
    }
    return windows;
}

// Runs `step` every tenth of a second until it returns true; a modal window's own loop runs it.
void EveryTenth(QObject* context, std::function<bool()> step) {
    auto* timer = new QTimer(context);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, step = std::move(step)] {
        if (step())
            timer->deleteLater();
    });
    timer->start(100);
}

} // namespace

class TestTray : public QObject {
    Q_OBJECT
private slots:
    void clicksOnReleaseInANotificationAreaThatComesLater() {
        QVERIFY(TestXvfb().running());
        TApplication application;
        QStringList boxes;
        application.SetErrorPresenter([&](const QString&, const QString& text) { boxes << text; });
        TForm owner(QStringLiteral("FORM1"));
        owner.SetClientSize(200, 100);
        QPixmap picture(32, 32);
        picture.fill(Qt::darkBlue);
        TWinTaskbar tray(&owner, QStringLiteral("WinTaskbar1"), QIcon(picture));
        int clicks = 0;
        tray.OnClick = [&] { ++clicks; };
        owner.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        QVERIFY(!tray.Visible());

        NotificationArea area;
        QVERIFY2(area.started(), "trayer did not start");
        QTRY_VERIFY_WITH_TIMEOUT(tray.Visible() && !tray.Geometry().isEmpty(), 10000);
        QTest::qWait(300); // let the area map the icon where it says
        const QPoint centre = tray.Geometry().center();

        QVERIFY(PressAt(TestXvfb().display(), centre));
        QTest::qWait(300);
        QCOMPARE(clicks, 0);
        QVERIFY(ReleaseAt(TestXvfb().display(), centre));
        QTRY_COMPARE(clicks, 1);

        // Two releases of a double click are two clicks.
        for (int i = 0; i < 2; ++i) {
            QVERIFY(PressAt(TestXvfb().display(), centre));
            QVERIFY(ReleaseAt(TestXvfb().display(), centre));
        }
        QTRY_COMPARE(clicks, 3);
        // A press on the icon that is let go elsewhere is no click.
        QVERIFY(PressAt(TestXvfb().display(), centre));
        QVERIFY(ReleaseAt(TestXvfb().display(), centre + QPoint(200, 200)));
        QTest::qWait(300);
        QCOMPARE(clicks, 3);
        QVERIFY(boxes.isEmpty());
    }

    // A click on the icon while the window that it opens is open modally: Qt hands the icon no
    // input then, yet the click comes through, and opening the window again is refused in the
    // error box over it; the window stays and the program goes on. A double click opens it once
    // and is refused once.
    void clicksWhileAModalWindowIsOpenAreRefusedOverIt() {
        QVERIFY(TestXvfb().running());
        TApplication application;
        application.SetTitle(QStringLiteral("Kwarx #1"));
        TForm owner(QStringLiteral("FORM1"));
        owner.SetClientSize(200, 100);
        TForm credits(QStringLiteral("REDAKCJA"));
        credits.SetClientSize(120, 80);
        QPixmap picture(32, 32);
        picture.fill(Qt::darkRed);
        TWinTaskbar tray(&owner, QStringLiteral("WinTaskbar1"), QIcon(picture));
        int opened = 0;
        tray.OnClick = [&] {
            opened += credits.isVisible() ? 0 : 1;
            application.ShowModal(&credits);
        };
        struct Box {
            QString text;
            QWidget* over;
        };
        std::vector<Box> boxes;
        application.SetErrorPresenter([&](const QString&, const QString& text) {
            boxes.push_back({text, QApplication::activeModalWidget()});
        });
        // Under a window manager, which grabs the pointer's buttons for its own bindings: the
        // server then sends every button as the device's own event too, not only the pointer's.
        DesktopProgram windowManager(QStringLiteral("openbox"), {});
        QVERIFY2(windowManager.started(), "openbox did not start");
        QTest::qWait(500);
        owner.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        NotificationArea area;
        QVERIFY2(area.started(), "trayer did not start");
        QTRY_VERIFY_WITH_TIMEOUT(tray.Visible() && !tray.Geometry().isEmpty(), 10000);
        QTest::qWait(300);
        const QPoint centre = tray.Geometry().center();
        const QString display = TestXvfb().display();

        // A double click: the first release opens the window, the second is refused over it.
        for (int i = 0; i < 2; ++i) {
            QVERIFY(PressAt(display, centre));
            QVERIFY(ReleaseAt(display, centre));
        }
        int looks = 0;
        EveryTenth(&credits, [&] {
            if (++looks < 30 && boxes.empty())
                return false;
            QTest::qWait(500); // no second refusal, no second opening
            credits.Close();
            return true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(opened == 1 && !credits.isVisible(), 10000);
        QCOMPARE(boxes.size(), size_t(1));
        QCOMPARE(boxes[0].text, QStringLiteral("Cannot make a visible window modal."));
        QCOMPARE(boxes[0].over, &credits);

        // One click, and while the window is open another one.
        boxes.clear();
        QVERIFY(PressAt(display, centre));
        QVERIFY(ReleaseAt(display, centre));
        bool clickedAgain = false;
        EveryTenth(&credits, [&] {
            if (!credits.isVisible())
                return false;
            if (!clickedAgain) {
                clickedAgain = true;
                QTest::qWait(300);
                PressAt(display, centre);
                ReleaseAt(display, centre);
                return false;
            }
            if (boxes.empty())
                return false;
            QTest::qWait(300);
            credits.Close();
            return true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(clickedAgain && !credits.isVisible() && !boxes.empty(), 10000);
        QCOMPARE(opened, 2);
        QCOMPARE(boxes.size(), size_t(1));
        QCOMPARE(boxes[0].text, QStringLiteral("Cannot make a visible window modal."));
        QCOMPARE(boxes[0].over, &credits);
        QVERIFY(owner.isVisible());
    }

    // The same with the reader itself: its icon in trayer, its credits from a double click on
    // it, opened once and refused once in its error box; one more click while they are open is
    // refused again, and the reader goes on.
    void theReaderRefusesTrayClicksWhileItsCreditsAreOpen() {
        QVERIFY(TestXvfb().running());
        const QString display = TestXvfb().display();
        DesktopProgram windowManager(QStringLiteral("openbox"), {});
        QVERIFY2(windowManager.started(), "openbox did not start");
        NotificationArea area;
        QVERIFY2(area.started(), "trayer did not start");
        QTest::qWait(500);
        ProgramDirCopy dir;
        ReaderProcess reader(dir.path());
        QVERIFY(reader.process().waitForStarted(5000));
        if (WaitForWindow(display, kMainTitle, reader.process()).isEmpty())
            QFAIL(("no main window; " + reader.describe()).constData());
        // The icon, the credits and the error boxes are the windows titled "Kwarx #1".
        const QString title = QStringLiteral("Kwarx #1");
        const auto icon = [&] {
            for (const QRect& window : WindowsTitled(title))
                if (window.width() <= 48 && window.height() <= 48)
                    return window;
            return QRect();
        };
        const auto boxes = [&] {
            int count = 0;
            for (const QRect& window : WindowsTitled(title))
                count += window.width() > 48 && window.size() != QSize(427, 369);
            return count;
        };
        const auto creditsOpen = [&] {
            for (const QRect& window : WindowsTitled(title))
                if (window.size() == QSize(427, 369))
                    return true;
            return false;
        };
        if (!WaitFor([&] { return !icon().isEmpty(); })) {
            QFAIL("no icon in the notification area");
        }
        QTest::qWait(500);
        const QPoint centre = icon().center();

        for (int i = 0; i < 2; ++i) {
            QVERIFY(PressAt(display, centre));
            QVERIFY(ReleaseAt(display, centre));
        }
        QVERIFY2(WaitFor([&] { return creditsOpen() && boxes() > 0; }, 10000),
                 reader.describe().constData());
        QTest::qWait(1000);
        QCOMPARE(boxes(), 1);
        QVERIFY(PressKey(display, QStringLiteral("Return"))); // the box's OK
        QVERIFY(WaitFor([&] { return boxes() == 0; }, 10000));
        QVERIFY(creditsOpen());

        QVERIFY(PressAt(display, centre));
        QVERIFY(ReleaseAt(display, centre));
        QVERIFY2(WaitFor([&] { return boxes() == 1; }, 10000), reader.describe().constData());
        QVERIFY(creditsOpen());
        QCOMPARE(reader.process().state(), QProcess::Running);
    }
};

int main(int argc, char** argv) {
    return RunUnderXvfb<TestTray, QApplication>(argc, argv);
}

#include "test_tray.moc"
