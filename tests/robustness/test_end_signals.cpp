// The real program asked by the system to end, as at the end of a desktop session or by
// Ctrl+C in a terminal: it closes as its close box closes it, writing its settings; asked while
// a box of its start-up is open, it closes the box and ends; and when its display goes away, it
// writes its settings before the platform ends it.
#include "TellingReader.h"

#include <QProcess>
#include <QTest>
#include <csignal>

namespace {

// Whether a window titled as the error boxes are, other than the splash, is on `display`.
bool BoxOnScreen(const QString& display) {
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    tool.setProcessEnvironment(env);
    tool.start(QStringLiteral("xdotool"),
               {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                QStringLiteral("^Kwarx #1$"), QStringLiteral("getwindowgeometry"),
                QStringLiteral("%@")});
    if (!tool.waitForFinished(10000))
        return false;
    for (const QByteArray& line : tool.readAllStandardOutput().split('\n'))
        if (line.contains("Geometry:") && !line.contains("413x162"))
            return true;
    return false;
}

} // namespace

class TestEndSignals : public QObject {
    Q_OBJECT
private slots:
    void endsAsItsCloseBoxEndsIt_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void endsAsItsCloseBoxEndsIt() {
        QFETCH(int, signal);
        QVERIFY(TestXvfb().running());
        ProgramCopy program; // no settings file: the close writes the defaults
        TellingReader reader(program);
        QVERIFY(reader.process().waitForStarted(5000));
        if (WaitForWindow(TestXvfb().display(), kMainTitle, reader.process()).isEmpty())
            QFAIL(("no main window; " + reader.describe()).constData());
        ::kill(pid_t(reader.process().processId()), signal);
        if (!reader.process().waitForFinished(15000))
            QFAIL(("the signal did not end the program; " + reader.describe()).constData());
        QCOMPARE(reader.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(reader.process().exitCode(), 0);
        QCOMPARE(ReadFile(program.path("kwarx.cfg"), "<no file>"), QByteArray("TRUE\r\nTRUE\r\n"));
    }

    // The error box of a picture that cannot be read stands over the splash when the signal
    // comes: the box closes, start-up goes no further, and nothing replaces the settings, which
    // had not been read yet.
    void endsWhileAStartUpBoxIsOpen() {
        QVERIFY(TestXvfb().running());
        ProgramDirCopy dir;
        dir.write(QStringLiteral("PODST/podst3.cdm"), QByteArray());
        dir.write(QStringLiteral("kwarx.cfg"), QByteArray("FALSE\r\nTRUE\r\n"));
        ReaderProcess reader(dir.path());
        QVERIFY(reader.process().waitForStarted(5000));
        if (!WaitFor([&] { return BoxOnScreen(TestXvfb().display()); }))
            QFAIL(("no error box; " + reader.describe()).constData());
        ::kill(pid_t(reader.process().processId()), SIGTERM);
        if (!reader.process().waitForFinished(15000))
            QFAIL(("the signal did not end the program; " + reader.describe()).constData());
        QCOMPARE(reader.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(reader.process().exitCode(), 0);
        QCOMPARE(ReadFile(dir.path() + "kwarx.cfg", "<no file>"), QByteArray("FALSE\r\nTRUE\r\n"));
    }

    // The X server goes, as at a logout: the settings are written before the program ends. A
    // settings file in a form of its own tells the writing from the reading.
    void writesItsSettingsWhenTheDisplayGoes() {
        auto server = std::make_unique<XvfbServer>();
        QVERIFY(server->running());
        ProgramCopy program;
        QVERIFY(program.write(QStringLiteral("kwarx.cfg"), "no\nno\n"));
        QProcess reader;
        reader.setWorkingDirectory(program.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), server->display());
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        reader.setProcessEnvironment(env);
        reader.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        reader.start(program.path("kwarx"), {});
        QVERIFY(reader.waitForStarted(5000));
        const bool shown = !WaitForWindow(server->display(), kMainTitle, reader).isEmpty();
        const QByteArray described = DescribeProgram(reader, server->display());
        server.reset();
        if (!reader.waitForFinished(15000)) {
            reader.kill();
            reader.waitForFinished(5000);
            QFAIL("the program did not end when its display went");
        }
        QVERIFY2(shown, described.constData());
        QCOMPARE(ReadFile(program.path("kwarx.cfg"), "<no file>"),
                 QByteArray("FALSE\r\nFALSE\r\n"));
    }
};

int main(int argc, char** argv) {
    return RunUnderXvfb<TestEndSignals>(argc, argv);
}

#include "test_end_signals.moc"
