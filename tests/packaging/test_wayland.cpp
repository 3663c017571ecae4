// The reader as a native Wayland client: under a headless compositor of the test's own it
// starts, shows its main window with the program's app id, closes when the session asks it
// to (SIGTERM, as at the end of a desktop session) and exits with status 0.
#include "../support/TestFiles.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

class TestWayland : public QObject {
    Q_OBJECT
private slots:
    void runsUnderAHeadlessCompositor() {
        if (QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty())
            QSKIP("weston is not installed");
        QTemporaryDir runtime; // private to this user, as the compositor demands
        QVERIFY(runtime.isValid());
        const QString socket = QStringLiteral("wayland-kwarx-test");

        QProcess compositor;
        QProcessEnvironment compositorEnv = QProcessEnvironment::systemEnvironment();
        compositorEnv.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        compositor.setProcessEnvironment(compositorEnv);
        compositor.setProcessChannelMode(QProcess::MergedChannels);
        compositor.start(QStringLiteral("weston"),
                         {QStringLiteral("--backend=headless-backend.so"),
                          QStringLiteral("--socket=") + socket, QStringLiteral("--idle-time=0")});
        QVERIFY(compositor.waitForStarted(5000));
        const auto endCompositor = qScopeGuard([&] {
            compositor.terminate();
            if (!compositor.waitForFinished(3000))
                compositor.kill();
            compositor.waitForFinished(1000);
        });
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(runtime.filePath(socket)), 10000);

        ProgramDirCopy copy;
        QProcess reader;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), socket);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        env.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
        env.remove(QStringLiteral("DISPLAY"));
#ifdef KWARX_SANITIZED
        // Qt's own window decorations bring in Mesa's EGL, which unloads its driver at the end
        // with memory still held in the driver's variables; the leak check, which can no longer
        // see them, reports that memory. The main window draws its own frame, so nothing this
        // test looks at changes.
        env.insert(QStringLiteral("QT_WAYLAND_DISABLE_WINDOWDECORATION"), QStringLiteral("1"));
#endif
        reader.setProcessEnvironment(env);
        reader.setProcessChannelMode(QProcess::MergedChannels);
        reader.start(copy.path() + QStringLiteral("kwarx"), {});
        QVERIFY(reader.waitForStarted(5000));

        // The client's own protocol trace: the main window is a toplevel with its caption and
        // the desktop entry's app id, and the compositor has configured it.
        QByteArray trace;
        const QRegularExpression mainWindow(
            QStringLiteral(R"(xdg_toplevel@(\d+)\.set_title\("Kwarx #1 "\))"));
        QDeadlineTimer deadline(20000);
        QString toplevel;
        while (!deadline.hasExpired() && reader.state() == QProcess::Running) {
            reader.waitForReadyRead(200);
            trace += reader.readAll();
            const auto match = mainWindow.match(QString::fromUtf8(trace));
            if (match.hasMatch()) {
                toplevel = match.captured(1);
                if (trace.contains("xdg_toplevel@" + toplevel.toLatin1() + ".configure("))
                    break;
            }
        }
        QVERIFY2(!toplevel.isEmpty(), "no main window came up");
        QVERIFY(trace.contains("set_app_id(\"" KWARX_APP_ID "\")"));

        QTest::qWait(300);
        ::kill(pid_t(reader.processId()), SIGTERM);
        if (!reader.waitForFinished(15000)) {
            reader.kill();
            reader.waitForFinished(2000);
            QFAIL("the reader did not end on SIGTERM");
        }
        // What the program said besides the protocol, should it not end well.
        QByteArray said;
        for (const QByteArray& line : (trace + reader.readAll()).split('\n'))
            if (!line.startsWith('['))
                said += line + '\n';
        QVERIFY2(reader.exitStatus() == QProcess::NormalExit, said.right(4000).constData());
        QCOMPARE(reader.exitCode(), 0);
        // It closed as its close box closes it: the settings were written.
        QCOMPARE(ReadFile(copy.path() + "kwarx.cfg"), QByteArray("TRUE\r\nTRUE\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestWayland)
#include "test_wayland.moc"
