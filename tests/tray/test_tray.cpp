// The tray icon docked in a real X11 notification area that starts after it, clicked with a real
// pointer: the click is the release of the left button, not its press.
#include "../support/XvfbSession.h"

#include "components/TWinTaskbar.h"
#include "vcl/TApplication.h"
#include "vcl/TForm.h"

#include <QApplication>
#include <QPixmap>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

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

        QProcess area;
        area.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), TestXvfb().display());
        area.setProcessEnvironment(env);
        area.start(QStringLiteral("trayer"),
                   {QStringLiteral("--SetDockType"), QStringLiteral("false"),
                    QStringLiteral("--SetPartialStrut"), QStringLiteral("false"),
                    QStringLiteral("--widthtype"), QStringLiteral("request")});
        QVERIFY2(area.waitForStarted(5000), "trayer did not start");
        auto stop = qScopeGuard([&] {
            area.terminate();
            if (!area.waitForFinished(3000))
                area.kill();
            area.waitForFinished(1000);
        });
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
};

int main(int argc, char** argv) {
    return RunUnderXvfb<TestTray, QApplication>(argc, argv);
}

#include "test_tray.moc"
