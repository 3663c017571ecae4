// The real program at the limits of its files: a save past the file-size limit that the
// system sets (`ulimit -f`, prlimit), a save into a pipe whose reader goes, and a settings file
// whose first line runs to megabytes.
#include "TellingReader.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Where the main window's client area starts in its frame: the caption bar is the window's own.
constexpr QPoint kClient(3, 22);
// Centres, in the client area, of the "Hacker" section button and the page's "Zapisz" button.
constexpr QPoint kHackerButton(4 + 39, 264 + 11);
constexpr QPoint kSaveButton(105 + 351 + 36, 432 + 12);

// Shows the hacker page in the reader's main window `main`, presses its "Zapisz" and types
// `path` into the save dialog.
void saveTheHackerPage(const QRect& main, const QProcess& reader, const QString& path) {
    const QPoint client = main.topLeft() + kClient;
    QVERIFY(ClickAt(TestXvfb().display(), client + kHackerButton));
    QTest::qWait(300);
    QVERIFY(ClickAt(TestXvfb().display(), client + kSaveButton));
    QVERIFY2(
        !WaitForWindow(TestXvfb().display(), QStringLiteral("Zachowaj jako"), reader).isEmpty(),
        "no save dialog");
    // The name field has the focus, its offered name chosen: typing replaces it.
    QVERIFY(TypeText(TestXvfb().display(), path));
    QVERIFY(PressKey(TestXvfb().display(), QStringLiteral("Return")));
}

QStringList entriesOf(const QString& dir) {
    return QDir(dir).entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

class TestFileLimits : public QObject {
    Q_OBJECT
private slots:
    // The hacker page (62 KB of text) saved over an old file under a limit of 16 KiB: the
    // write fails as on a full disk, with the save's box, instead of the system ending the
    // program; the old file keeps its bytes, no new file is left beside it, and the reader
    // goes on and closes as usual.
    void aSavePastTheFileSizeLimitFailsWithItsBox() {
        QVERIFY(TestXvfb().running());
        ProgramCopy program;
        QTemporaryDir folder;
        const QString target = folder.filePath("hacker.txt");
        const QByteArray old = "the old text\r\n";
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
        file.close();

        TellingReader reader(program, {}, {"prlimit", "--fsize=16384", "--"});
        QVERIFY(reader.process().waitForStarted(5000));
        const QRect main = WaitForWindow(TestXvfb().display(), kMainTitle, reader.process());
        if (main.isEmpty())
            QFAIL(("no main window; " + reader.describe()).constData());
        saveTheHackerPage(main, reader.process(), target);
        if (!WaitFor([&] { return !reader.boxes().isEmpty(); }))
            QFAIL(("no box after the save; " + reader.describe()).constData());

        QCOMPARE(reader.boxes(), QStringList{"Failed to Save Stream."});
        QCOMPARE(reader.process().state(), QProcess::Running);
        QCOMPARE(ReadFile(target, "<no file>"), old);
        QCOMPARE(entriesOf(folder.path()), QStringList{"hacker.txt"});
        QVERIFY(ClickAt(TestXvfb().display(), CloseBoxOf(main)));
        if (!reader.process().waitForFinished(15000))
            QFAIL(("the close box did not end the program; " + reader.describe()).constData());
        QCOMPARE(reader.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(reader.process().exitCode(), 0);
    }

    // The hacker page saved into a named pipe whose reader goes away after the first bytes:
    // the write fails with the save's box instead of the system ending the program.
    void aSaveIntoAPipeWhoseReaderGoes() {
        QVERIFY(TestXvfb().running());
        ProgramCopy program;
        QTemporaryDir folder;
        const QString pipe = folder.filePath("pipe.txt");
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        int reader = ::open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        QVERIFY(reader >= 0);
        // A small pipe: the save waits on it with most of the page still to write.
        QVERIFY(::fcntl(reader, F_SETPIPE_SZ, 4096) >= 0);

        TellingReader session(program);
        QVERIFY(session.process().waitForStarted(5000));
        const QRect main = WaitForWindow(TestXvfb().display(), kMainTitle, session.process());
        if (main.isEmpty())
            QFAIL(("no main window; " + session.describe()).constData());
        saveTheHackerPage(main, session.process(), pipe);
        char first[16];
        QVERIFY(WaitFor([&] { return ::read(reader, first, sizeof first) == sizeof first; }));
        QTest::qWait(300);
        ::close(reader);
        if (!WaitFor([&] { return !session.boxes().isEmpty(); }))
            QFAIL(("no box after the save; " + session.describe()).constData());

        QCOMPARE(session.boxes(), QStringList{"Failed to Save Stream."});
        QCOMPARE(session.process().state(), QProcess::Running);
        QVERIFY(ClickAt(TestXvfb().display(), CloseBoxOf(main)));
        QVERIFY(session.process().waitForFinished(15000));
        QCOMPARE(session.process().exitCode(), 0);
    }

    // A first line of any length is passed over, not held: the second line still counts,
    // and the reader holds no more memory than with a settings file of two short lines.
    // Past the scan limit nothing more is read, and the second line is not reached.
    void aSettingsFileWithAHugeFirstLine() {
        QVERIFY(TestXvfb().running());
        struct Run {
            QByteArray settings;
            QByteArray written; // what the reader, ended at once, writes back: what it read
            qint64 megabytes = -1;
        };
        QList<Run> runs = {
            {"FALSE\r\nTRUE\r\n", "FALSE\r\nTRUE\r\n"},
            {QByteArray(1100000, 'x') + "\r\nTRUE\r\n", "FALSE\r\nTRUE\r\n"},
            {QByteArray(60 << 20, 'x') + "\r\nTRUE\r\n", "FALSE\r\nTRUE\r\n"},
            {QByteArray(65 << 20, 'x') + "\r\nTRUE\r\n", "FALSE\r\nFALSE\r\n"},
        };
        for (Run& run : runs) {
            ProgramCopy program;
            QVERIFY(program.write("kwarx.cfg", run.settings));
            TellingReader reader(program);
            QVERIFY(reader.process().waitForStarted(5000));
            if (WaitForWindow(TestXvfb().display(), kMainTitle, reader.process()).isEmpty())
                QFAIL(("no main window; " + reader.describe()).constData());
            QTest::qWait(500);
            run.megabytes = reader.peakMegabytes();
            reader.process().terminate();
            QVERIFY(reader.process().waitForFinished(15000));
            QCOMPARE(reader.boxes(), QStringList());
            QCOMPARE(ReadFile(program.path("kwarx.cfg"), "<no file>"), run.written);
        }
#ifdef KWARX_SANITIZED
        // The address sanitizer holds on to the memory freed after each read, by design.
        return;
#endif
        for (const Run& run : runs)
            QVERIFY2(run.megabytes >= 0 && run.megabytes < runs[0].megabytes + 5,
                     qPrintable(QStringLiteral("%1 MB against %2 MB at a start with a short file")
                                    .arg(run.megabytes)
                                    .arg(runs[0].megabytes)));
    }
};

int main(int argc, char** argv) {
    return RunUnderXvfb<TestFileLimits>(argc, argv);
}

#include "test_file_limits.moc"
