// Starts the real program from its program directory in an X server of its own, looks at
// its window and closes it the way a reader does.
#include "../support/XvfbSession.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScopeGuard>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <memory>

class TestSmoke : public QObject {
    Q_OBJECT
private slots:
    void showsItsWindowAndEndsWhenClosed() {
        QVERIFY(TestXvfb().running());
        // Closing writes the settings beside the program; leave the build as it was.
        const QString settings = QStringLiteral(KWARX_PROGRAM_DIR "/kwarx.cfg");
        const bool hadSettings = QFile::exists(settings);
        auto restore = qScopeGuard([&] {
            if (!hadSettings)
                QFile::remove(settings);
        });
        QProcess reader;
        reader.setWorkingDirectory(QStringLiteral(KWARX_PROGRAM_DIR));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), TestXvfb().display());
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        reader.setProcessEnvironment(env);
        reader.setProcessChannelMode(QProcess::ForwardedChannels);
        reader.start(QStringLiteral(KWARX_PROGRAM_DIR "/kwarx"), {});
        QVERIFY(reader.waitForStarted(5000));

        const QRect frame =
            WaitForWindow(TestXvfb().display(), QStringLiteral("Kwarx #1 "), reader);
        if (frame.isEmpty())
            QFAIL(
                ("no window titled \"Kwarx #1 \"; " + DescribeProgram(reader, TestXvfb().display()))
                    .constData());
        QCOMPARE(frame.size(), QSize(642 + 6, 480 + 19 + 6));
        QTest::qWait(500); // let it paint

        const QImage shot = QGuiApplication::primaryScreen()
                                ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                                .toImage();
        QSet<QRgb> colours;
        for (int y = 0; y < shot.height(); y += 3)
            for (int x = 0; x < shot.width(); x += 3)
                colours.insert(shot.pixel(x, y));
        QVERIFY2(colours.size() > 32, "the window looks blank");

        // The close button at the right end of the caption bar.
        QVERIFY(
            ClickAt(TestXvfb().display(), frame.topLeft() + QPoint(frame.width() - 3 - 10, 3 + 9)));
        if (!reader.waitForFinished(15000))
            QFAIL(("the close box did not end the program; " +
                   DescribeProgram(reader, TestXvfb().display()))
                      .constData());
        QCOMPARE(reader.exitStatus(), QProcess::NormalExit);
        QCOMPARE(reader.exitCode(), 0);
    }
};

int main(int argc, char** argv) {
    return RunUnderXvfb<TestSmoke>(argc, argv);
}

#include "test_smoke.moc"
