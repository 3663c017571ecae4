// The real program asked by the system to end, as at the end of a desktop session or by
// Ctrl+C in a terminal: it closes as its close box closes it, writing its settings; copies of
// it ended together each do so; asked while a box of its start-up is open, it closes the box
// and ends; and when its display goes away, it writes its settings before the platform ends it.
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
