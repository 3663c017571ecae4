// The real program run by a user (`nobody`, taken on by the test running as root) who saves
// the hacker page into a folder of root's, which that user may not write: over a file of
// their own there, through a link there to a file of theirs elsewhere, and into a named pipe
// there whose reader is the test.
#include "TellingReader.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uid_t kNobody = 65534;
// Where the main window's client area starts in its frame, and the centres of the "Hacker"
// section button and the page's "Zapisz" button in it.
constexpr QPoint kClient(3, 22);
constexpr QPoint kHackerButton(4 + 39, 264 + 11);
constexpr QPoint kSaveButton(105 + 351 + 36, 432 + 12);
// How the saved page begins: its first line in code page 1250, ended by CR LF.
const QByteArray kPageStart = "PORADNIK HACKERA\r\n";

bool giveToNobody(const QString& path) {
    return ::lchown(QFile::encodeName(path).constData(), kNobody, kNobody) == 0;
}

bool isLink(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISLNK(status.st_mode);
}

} // namespace

class TestSaveAsAnotherUser : public QObject {
    Q_OBJECT
private slots:
    void savesWhereTheUserMayWrite_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("their file in root's folder") << "file";
        QTest::newRow("a link in root's folder to their file") << "link";
        QTest::newRow("a named pipe in root's folder") << "pipe";
    }
    void savesWhereTheUserMayWrite() {
        QFETCH(QString, kind);
        if (::geteuid() != 0)
            QSKIP("taking another user's identity needs root");
        QVERIFY(TestXvfb().running());
        ProgramCopy program;
        QTemporaryDir base;
        // The program and the folders open to that user, but none theirs to write except
        // `theirs` and the home.
        QVERIFY(OpenToOthers(program.path(), program.path()));
        QVERIFY(OpenToOthers(base.path(), base.path()));
        const QString folder = base.filePath("root's"), theirs = base.filePath("theirs"),
                      home = base.filePath("home");
        QVERIFY(QDir().mkpath(folder) && QDir().mkpath(theirs) && QDir().mkpath(home));
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
        QVERIFY(giveToNobody(theirs) && giveToNobody(home));
        const QString path = folder + "/hacker.txt";
        QString written = path;
        int reader = -1;
        if (kind == "file") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("old") == 3);
            file.close();
            QVERIFY(giveToNobody(path));
        } else if (kind == "link") {
            written = theirs + "/hacker.txt";
            QFile file(written);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("old") == 3);
            file.close();
            QVERIFY(giveToNobody(written));
            QVERIFY(QFile::link(written, path));
        } else {
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            QVERIFY(giveToNobody(path));
            // The page fits in the pipe's buffer: the save never waits for this reading end.
            reader = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        }

        TellingReader session(program,
                              {"HOME=" + home, "XDG_CONFIG_HOME=" + home + "/.config",
                               // A sanitized build's leak check would read a suppressions
                               // file that user may not read; leaks are no concern here.
                               "LSAN_OPTIONS=", "ASAN_OPTIONS=detect_leaks=0"},
                              {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
        QVERIFY(session.process().waitForStarted(5000));
        const QRect main = WaitForWindow(TestXvfb().display(), kMainTitle, session.process());
        if (main.isEmpty())
            QFAIL(("no main window; " + session.describe()).constData());
        QVERIFY(ClickAt(TestXvfb().display(), main.topLeft() + kClient + kHackerButton));
        QTest::qWait(300);
        QVERIFY(ClickAt(TestXvfb().display(), main.topLeft() + kClient + kSaveButton));
        if (WaitForWindow(TestXvfb().display(), QStringLiteral("Zachowaj jako"), session.process())
                .isEmpty())
            QFAIL(("no save dialog; " + session.describe()).constData());
        QVERIFY(TypeText(TestXvfb().display(), path));
        QVERIFY(PressKey(TestXvfb().display(), QStringLiteral("Return")));

        QByteArray saved;
        if (kind == "pipe") {
            QVERIFY(WaitFor([&] {
                char chunk[4096];
                for (ssize_t got; (got = ::read(reader, chunk, sizeof chunk)) > 0;)
                    saved.append(chunk, got);
                return saved.endsWith("\r\n") && saved.size() > 50000;
            }));
            ::close(reader);
        } else {
            QVERIFY(WaitFor([&] { return (saved = ReadFile(written, "<no file>")) != "old"; }));
        }
        QVERIFY2(saved.startsWith(kPageStart), saved.left(100).constData());
        QCOMPARE(session.boxes(), QStringList());
        if (kind == "link")
            QVERIFY(isLink(path));
        if (kind == "pipe")
            QVERIFY(!QFileInfo(path).isFile() && QFileInfo::exists(path));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                        QDir::System),
                 QStringList{"hacker.txt"});
        session.process().terminate();
        QVERIFY(session.process().waitForFinished(15000));
    }
};

int main(int argc, char** argv) {
    return RunUnderXvfb<TestSaveAsAnotherUser>(argc, argv);
}

#include "test_save_as_another_user.moc"
