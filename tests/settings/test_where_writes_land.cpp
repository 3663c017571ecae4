// Where a file the program writes lands, as a careful editor's save lands: through symbolic
// links, into named pipes and devices as they are, under names as long as the system allows,
// with copies of the program writing the same file at once, and for a user who may write the
// file but not its folder.
#include "../support/TestFiles.h"
#include "platform/Error.h"
#include "platform/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

const QByteArray kNew = "TRUE\r\nTRUE\r\n";
const QByteArray kOld = "FALSE\r\nFALSE\r\n";

QString failureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Error& e) {
        return e.message();
    }
    return {};
}

QStringList entriesOf(const QString& dir) {
    return QDir(dir).entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

bool isLink(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISLNK(status.st_mode);
}

} // namespace

class TestWhereWritesLand : public QObject {
    Q_OBJECT
private slots:
    // What stands at the path before, what it holds after, and what the folder holds then:
    // a link stays a link, and no file is left beside the one written.
    void landsWhereThePathLeads_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("a link to a file") << "link" << QString() << QStringList{"file", "path"};
        QTest::newRow("a link to a link to a file")
            << "link to link" << QString() << QStringList{"file", "link", "path"};
        QTest::newRow("a link to nothing yet makes that file")
            << "dangling link" << QString() << QStringList{"file", "path"};
        QTest::newRow("a link to itself") << "loop"
                                          << "Invalid filename" << QStringList{"path"};
        QTest::newRow("a named pipe with a reader") << "pipe" << QString() << QStringList{"path"};
        // Never a wait for a reader who may not come.
        QTest::newRow("a named pipe nobody reads")
            << "lonely pipe" << QStringLiteral("I/O error %1").arg(ENXIO) << QStringList{"path"};
        QTest::newRow("a device, through a link") << "device" << QString() << QStringList{"path"};
    }
    void landsWhereThePathLeads() {
        QFETCH(QString, kind);
        QFETCH(QString, failure);
        QFETCH(QStringList, after);
        QTemporaryDir dir;
        const QString path = dir.filePath("path"), file = dir.filePath("file");
        const QByteArray nativePath = QFile::encodeName(path);
        if (kind == "link" || kind == "link to link")
            WriteFile(file, kOld);
        if (kind == "link" || kind == "dangling link")
            QVERIFY(QFile::link("file", path));
        if (kind == "link to link") {
            QVERIFY(QFile::link("file", dir.filePath("link")));
            QVERIFY(QFile::link(dir.filePath("link"), path));
        }
        if (kind == "loop")
            QVERIFY(QFile::link("path", path));
        if (kind == "device")
            QVERIFY(QFile::link("/dev/null", path));
        int reader = -1;
        if (kind == "pipe" || kind == "lonely pipe")
            QCOMPARE(mkfifo(nativePath.constData(), 0600), 0);
        if (kind == "pipe")
            reader = ::open(nativePath.constData(), O_RDONLY | O_NONBLOCK);

        QCOMPARE(failureOf([&] { ReplaceWholeFile(path, kNew); }), failure);
        QCOMPARE(entriesOf(dir.path()), after);
        if (kind.contains("link"))
            QCOMPARE(ReadFile(file), kNew);
        if (kind.contains("link") || kind == "loop" || kind == "device")
            QVERIFY(isLink(path));
        if (kind == "device")
            QCOMPARE(QFileInfo(path).symLinkTarget(), QStringLiteral("/dev/null"));
        if (kind == "pipe") {
            QByteArray got(100, '\0');
            got.truncate(::read(reader, got.data(), size_t(got.size())));
            ::close(reader);
            QCOMPARE(got, kNew);
        }
        if (kind.contains("pipe"))
            QVERIFY(QFileInfo(path).isFile() == false && QFileInfo::exists(path));
    }

    // The new file's name is short whatever the target's: a name as long as the system takes
    // is made and replaced; a longer one is refused before anything is written.
    void longNames_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<QString>("failure");
        QTest::newRow("245, new") << 245 << false << QString();
        QTest::newRow("250, new") << 250 << false << QString();
        QTest::newRow("250, over an old file") << 250 << true << QString();
        QTest::newRow("255, over an old file") << 255 << true << QString();
        QTest::newRow("256") << 256 << false << "Invalid filename";
    }
    void longNames() {
        QFETCH(int, length);
        QFETCH(bool, existing);
        QFETCH(QString, failure);
        QTemporaryDir dir;
        const QString name = QString(length - 4, u'd') + ".txt";
        if (existing)
            WriteFile(dir.filePath(name), kOld);
        QCOMPARE(failureOf([&] { ReplaceWholeFile(dir.filePath(name), kNew); }), failure);
        QCOMPARE(entriesOf(dir.path()), failure.isEmpty() ? QStringList{name} : QStringList());
        if (failure.isEmpty())
            QCOMPARE(ReadFile(dir.filePath(name)), kNew);
    }

    // Copies of the program writing one file at the same moment each make a file of their
    // own: none fails, none takes another's, the file holds one of their contents whole, and
    // nothing is left beside it. Files that others left there are not touched.
    void copiesWritingAtOnce() {
        QTemporaryDir dir;
        const QString path = dir.filePath("kwarx.cfg");
        const QStringList others = {".kwarx-leftover", ".kwarx.cfg.kwarx-new"};
        for (const QString& other : others)
            WriteFile(dir.filePath(other), "another's");
        const QList<QByteArray> contents = {"TRUE\r\nTRUE\r\n", "TRUE\r\nFALSE\r\n",
                                            "FALSE\r\nTRUE\r\n", "FALSE\r\nFALSE\r\n"};
        QList<QString> failures(contents.size());
        std::vector<std::thread> copies;
        for (qsizetype i = 0; i < contents.size(); ++i)
            copies.emplace_back([&, i] {
                for (int round = 0; round < 200 && failures[i].isEmpty(); ++round)
                    failures[i] = failureOf([&] { ReplaceWholeFile(path, contents[i]); });
            });
        for (std::thread& copy : copies)
            copy.join();
        QCOMPARE(failures, QList<QString>(contents.size()));
        QVERIFY(contents.contains(ReadFile(path)));
        QCOMPARE(entriesOf(dir.path()), QStringList(others) << "kwarx.cfg");
        for (const QString& other : others)
            QCOMPARE(ReadFile(dir.filePath(other)), QByteArray("another's"));
    }

    // A user who may write the file but not its folder, as `nobody`: the file is written in
    // place; through a link from that folder, the link's target is written; a pipe there
    // reaches its reader. A file they may not write is refused as the save refuses it.
    void aUserWhoMayNotWriteTheFolder_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("output");
        QTest::newRow("their own file") << "file" << QString();
        QTest::newRow("a link to their file elsewhere") << "link" << QString();
        QTest::newRow("a named pipe") << "pipe" << QString();
        QTest::newRow("a file of root's") << "root's file"
                                          << "Cannot create file";
        QTest::newRow("a new file") << "new"
                                    << "Cannot create file";
    }
    void aUserWhoMayNotWriteTheFolder() {
        QFETCH(QString, kind);
        QFETCH(QString, output);
        if (::geteuid() != 0)
            QSKIP("taking another user's identity needs root");
        constexpr uid_t kNobody = 65534;
        QTemporaryDir base;
        const QString folder = base.filePath("folder"), theirs = base.filePath("theirs");
        QVERIFY(QDir().mkpath(folder) && QDir().mkpath(theirs));
        QFile::setPermissions(base.path(), QFile::permissions(base.path()) | QFile::ExeOther);
        // The folder is root's and closed to others' writing; theirs is open to them.
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
        QVERIFY(::chown(QFile::encodeName(theirs).constData(), kNobody, kNobody) == 0);
        const QString path = folder + "/kwarx.txt";
        QString written = path;
        if (kind == "file" || kind == "root's file")
            WriteFile(path, kOld);
        if (kind == "file")
            QVERIFY(::chown(QFile::encodeName(path).constData(), kNobody, kNobody) == 0);
        if (kind == "link") {
            written = theirs + "/target.txt";
            WriteFile(written, kOld);
            QVERIFY(::chown(QFile::encodeName(written).constData(), kNobody, kNobody) == 0);
            QVERIFY(QFile::link(written, path));
        }
        int reader = -1;
        if (kind == "pipe") {
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            QVERIFY(::chown(QFile::encodeName(path).constData(), kNobody, kNobody) == 0);
            reader = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
        }
        const QStringList before = entriesOf(folder);
        // The writer where that user may run it, wherever the build lies.
        const QString program = base.filePath("save_writer");
        QVERIFY(QFile::copy(QStringLiteral(KWARX_SAVE_WRITER), program));

        QProcess writer;
        writer.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A sanitized build's leak check would read a suppressions file that user may not;
        // the writer's leaks are no concern here.
        env.remove("LSAN_OPTIONS");
        env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":detect_leaks=0");
        writer.setProcessEnvironment(env);
        writer.start(QStringLiteral("setpriv"), {"--reuid=65534", "--regid=65534", "--clear-groups",
                                                 program, path, QString::fromLatin1(kNew)});
        QVERIFY(writer.waitForFinished(10000));
        const QString said = QString::fromUtf8(writer.readAll()).trimmed();
        QCOMPARE(said.section(u' ', 0, 2), output);
        QCOMPARE(writer.exitCode(), output.isEmpty() ? 0 : 1);

        if (kind == "pipe") {
            QByteArray got(100, '\0');
            got.truncate(::read(reader, got.data(), size_t(got.size())));
            ::close(reader);
            QCOMPARE(got, kNew);
        } else if (kind != "new") {
            QCOMPARE(ReadFile(written), output.isEmpty() ? kNew : kOld);
        }
        if (kind == "link")
            QVERIFY(isLink(path));
        QCOMPARE(entriesOf(folder), before);
    }
};

QTEST_GUILESS_MAIN(TestWhereWritesLand)
#include "test_where_writes_land.moc"
