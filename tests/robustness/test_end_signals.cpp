// The real program asked by the system to end, as at the end of a desktop session or by
// Ctrl+C in a terminal: it closes as its close box closes it, writing its settings.
#include "TellingReader.h"

#include <QTest>
#include <csignal>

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
};

int main(int argc, char** argv) {
    return RunUnderXvfb<TestEndSignals>(argc, argv);
}

#include "test_end_signals.moc"
