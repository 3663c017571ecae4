// The real program asked by the system to end, as at the end of a desktop session or by
// Ctrl+C in a terminal: it closes as its close box closes it, writing its settings; copies of
// it ended together each do so.
#include "TellingReader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <csignal>
#include <memory>
#include <vector>

namespace {

// How many windows of this exact title are on the test's X server.
int windowsTitled(const QString& title) {
    QProcess search;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), TestXvfb().display());
    search.setProcessEnvironment(env);
    search.start(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name",
                                             "^" + QRegularExpression::escape(title) + "$"});
    if (!search.waitForFinished(10000))
        return -1;
    return int(search.readAllStandardOutput().count('\n'));
}

QStringList entriesOf(const QString& dir) {
    return QDir(dir).entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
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

    // Four copies of one user's reader, each started on other settings, ended together as
    // the end of a desktop session ends them: every copy writes its settings and ends at
    // once, without a box; the file holds what one of them wrote, whole, and nothing is left
    // beside it.
    void fourCopiesEndedTogether() {
        QVERIFY(TestXvfb().running());
        ProgramCopy program;
        const QList<QByteArray> contents = {"TRUE\r\nTRUE\r\n", "TRUE\r\nFALSE\r\n",
                                            "FALSE\r\nTRUE\r\n", "FALSE\r\nFALSE\r\n"};
        std::vector<std::unique_ptr<TellingReader>> copies;
        for (const QByteArray& settings : contents) {
            QVERIFY(program.write("kwarx.cfg", settings));
            copies.push_back(std::make_unique<TellingReader>(program));
            TellingReader& copy = *copies.back();
            QVERIFY(copy.process().waitForStarted(5000));
            // Its settings are read once its main window is there.
            if (!WaitFor([&] { return windowsTitled(kMainTitle) == int(copies.size()); }))
                QFAIL(("no main window; " + copy.describe()).constData());
        }
        const QStringList before = entriesOf(program.path());

        QElapsedTimer ending;
        ending.start();
        for (auto& copy : copies)
            ::kill(pid_t(copy->process().processId()), SIGTERM);
        for (auto& copy : copies) {
            if (!copy->process().waitForFinished(int(std::max<qint64>(0, 2000 - ending.elapsed()))))
                QFAIL(("a copy still runs 2 s after the signal; " + copy->describe()).constData());
            QCOMPARE(copy->process().exitStatus(), QProcess::NormalExit);
            QCOMPARE(copy->process().exitCode(), 0);
            QCOMPARE(copy->boxes(), QStringList());
        }
        QVERIFY(contents.contains(ReadFile(program.path("kwarx.cfg"), "<no file>")));
        QCOMPARE(entriesOf(program.path()), before);
    }
};

int main(int argc, char** argv) {
    return RunUnderXvfb<TestEndSignals>(argc, argv);
}

#include "test_end_signals.moc"
