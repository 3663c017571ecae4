// The splash as the screen shows it while the other windows are built: its picture, its two
// lines and "Ładuję..." on it, with a window manager and without one (where the splash is
// painted the moment it is mapped). The reader is held still at moments while the splash is
// on the screen, and the screen is looked at then.
#include "../support/TestFiles.h"
#include "../support/XvfbSession.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScopeGuard>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QThread>
#include <signal.h>

namespace {

// Whether `shot` of the 413 x 162 splash shows its parts: the picture's many colours, and the
// status line black with white letters.
bool showsItsParts(const QImage& shot) {
    QSet<QRgb> pictureColours;
    for (int y = 8; y < 79; y += 2)
        for (int x = 8; x < 401; x += 2)
            pictureColours.insert(shot.pixel(x, y) & 0xffffff);
    int black = 0, white = 0;
    for (int x = 0; x < 413; ++x) {
        const QRgb pixel = shot.pixel(x, 154) & 0xffffff;
        black += pixel == 0x000000;
        white += pixel == 0xffffff;
    }
    return pictureColours.size() > 16 && black > 300 && white > 0;
}

// Stops the process `pid` and waits until it has stopped, for a second at most.
bool holdStill(pid_t pid) {
    ::kill(pid, SIGSTOP);
    QDeadlineTimer deadline(1000);
    while (!deadline.hasExpired()) {
        const QByteArray stat = ReadFile(QStringLiteral("/proc/%1/stat").arg(pid));
        // The state follows the program's name, which ends with the last parenthesis.
        const qsizetype end = stat.lastIndexOf(')');
        if (end < 0 || end + 2 >= stat.size())
            return false;
        if (stat.at(end + 2) == 'T' || stat.at(end + 2) == 't')
            return true;
        QThread::usleep(100);
    }
    return false;
}

} // namespace

class TestSplashOnScreen : public QObject {
    Q_OBJECT
private slots:
    void showsItsPartsWhileTheWindowsAreBuilt_data() {
        QTest::addColumn<bool>("windowManager");
        QTest::newRow("no window manager") << false;
        QTest::newRow("openbox") << true;
    }
    void showsItsPartsWhileTheWindowsAreBuilt() {
        QFETCH(bool, windowManager);
        QVERIFY(TestXvfb().running());
        const QString display = TestXvfb().display();
        QProcess manager;
        if (windowManager) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("DISPLAY"), display);
            env.remove(QStringLiteral("QT_QPA_PLATFORM"));
            manager.setProcessEnvironment(env);
            manager.start(QStringLiteral("openbox"), {});
            QVERIFY(manager.waitForStarted(5000));
            QTest::qWait(500);
        }
        auto endManager = qScopeGuard([&] {
            if (manager.state() == QProcess::NotRunning)
                return;
            manager.terminate();
            if (!manager.waitForFinished(3000))
                manager.kill();
        });

        ProgramDirCopy dir;
        ReaderProcess program(dir.path());
        QProcess& reader = program.process();
        QVERIFY(reader.waitForStarted(5000));
        const pid_t pid = pid_t(reader.processId());
        int looks = 0;
        bool shown = false;
        QImage last;
        QDeadlineTimer deadline(20000);
        // The reader is held still first and the screen looked at then, however short its
        // splash's time on the screen: between two looks it runs for a moment only.
        while (!shown && !deadline.hasExpired() && reader.state() == QProcess::Running) {
            const bool held = holdStill(pid);
            const QRect splash = FindWindow(display, QStringLiteral("Kwarx #1"));
            const bool gone = splash.size() != QSize(413, 162) && looks > 0 &&
                              !FindWindow(display, kMainTitle).isEmpty();
            if (held && splash.size() == QSize(413, 162)) {
                ++looks;
                last = QGuiApplication::primaryScreen()
                           ->grabWindow(0, splash.x(), splash.y(), splash.width(), splash.height())
                           .toImage();
                shown = showsItsParts(last);
            }
            ::kill(pid, SIGCONT);
            if (gone)
                break; // the splash has gone, the main window has come
            QThread::usleep(2000);
        }
        if (!shown) {
            last.save(QStringLiteral("splash_last_look.png"));
            QFAIL(qPrintable(QStringLiteral("looked at the splash %1 times, never with its parts "
                                            "(the last look: splash_last_look.png); ")
                                 .arg(looks) +
                             QString::fromLocal8Bit(program.describe())));
        }
        // It goes on to its main window.
        QVERIFY2(!WaitForWindow(display, kMainTitle, reader).isEmpty(), program.describe());
    }
};

int main(int argc, char** argv) {
    return RunUnderXvfb<TestSplashOnScreen>(argc, argv);
}

#include "test_splash_on_screen.moc"
