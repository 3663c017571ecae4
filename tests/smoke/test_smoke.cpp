// Starts the real program from a copy of its program directory in an X server of its own,
// looks at its window and closes it the way a reader does.
#include "../support/TestFiles.h"
#include "../support/XvfbSession.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QTest>

class TestSmoke : public QObject {
    Q_OBJECT
private slots:
    void showsItsWindowAndEndsWhenClosed() {
        QVERIFY(TestXvfb().running());
        // Closing writes the settings beside the program: a copy keeps the build as it was.
        ProgramDirCopy copy;
        ReaderProcess program(copy.path());
        QProcess& reader = program.process();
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
        QCOMPARE(ReadFile(copy.path() + "kwarx.cfg"), QByteArray("TRUE\r\nTRUE\r\n"));
    }
};

int main(int argc, char** argv) {
    return RunUnderXvfb<TestSmoke>(argc, argv);
}

#include "test_smoke.moc"
