// The text file reading and writing under the settings file: the line rules, the runtime's
// input/output error messages, and files replaced in one piece.
#include "../support/FileSizeLimit.h"
#include "../support/TestFiles.h"
#include "platform/Error.h"
#include "platform/InOutError.h"
#include "platform/TextLines.h"
#include "platform/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <utility>

namespace {

QString failureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Error& e) {
        return e.message();
    }
    return QStringLiteral("<no error>");
}

} // namespace

class TestTextFiles : public QObject {
    Q_OBJECT
private slots:
    void readsLines_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QList<QByteArray>>("lines");
        using L = QList<QByteArray>;
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << L{"a", "b", ""};
        QTest::newRow("CR alone ends a line") << QByteArray("a\rb\r") << L{"a", "b", ""};
        QTest::newRow("LF alone is text") << QByteArray("a\nb\n") << L{"a\nb\n", "", ""};
        QTest::newRow("only one LF after the CR") << QByteArray("a\r\n\nb") << L{"a", "\nb", ""};
        QTest::newRow("CR CR is an empty line") << QByteArray("a\r\rb") << L{"a", "", "b"};
        QTest::newRow("no line end at the end") << QByteArray("a") << L{"a", "", ""};
        QTest::newRow("empty") << QByteArray() << L{"", "", ""};
        QTest::newRow("Ctrl-Z ends the text") << QByteArray("a\x1a"
                                                            "b\r\nc")
                                              << L{"a", "", ""};
        QTest::newRow("Ctrl-Z first") << QByteArray("\x1a"
                                                    "a\r\n")
                                      << L{"", "", ""};
        QTest::newRow("NUL is text")
            << QByteArray("a\0b\r\nc", 6) << L{QByteArray("a\0b", 3), "c", ""};
        QTest::newRow("long line read whole")
            << QByteArray(100000, 'x') + "\r\ny" << L{QByteArray(100000, 'x'), "y", ""};
    }
    void readsLines() {
        QFETCH(QByteArray, text);
        QFETCH(QList<QByteArray>, lines);
        TextLineReader whole(text);
        for (const QByteArray& line : lines)
            QCOMPARE(whole.ReadLine(), line);
        // Handed over a byte at a time, a CR LF split between two reads among them.
        qsizetype given = 0;
        TextLineReader trickle([&] { return text.mid(given++, 1); }, text.size());
        for (const QByteArray& line : lines)
            QCOMPARE(trickle.ReadLine(), line);
        // Only the start of each line kept, the rest passed over.
        TextLineReader starts(text);
        for (const QByteArray& line : lines)
            QCOMPARE(starts.ReadLine(2), line.left(2));
    }

    // Nothing past the scan limit is looked at: the text ends there, in the middle of a line
    // too.
    void theScanLimitEndsTheText() {
        const QByteArray text = "TRUE\r\nTRUE\r\nmore";
        for (qint64 limit : {0, 3, 6, 11, 12}) {
            qsizetype given = 0;
            TextLineReader reader([&] { return text.mid(std::exchange(given, text.size())); },
                                  limit);
            const QByteArray seen = text.left(limit);
            TextLineReader expected(seen);
            for (int i = 0; i < 3; ++i)
                QCOMPARE(reader.ReadLine(), expected.ReadLine());
        }
    }

    void writesLinesWithCrLf() {
        QCOMPARE(TextFileBytes({"TRUE", "FALSE"}), QByteArray("TRUE\r\nFALSE\r\n"));
        QCOMPARE(TextFileBytes({""}), QByteArray("\r\n"));
    }

    void runtimeMessages_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("2") << 2 << "File not found";
        QTest::newRow("3") << 3 << "Invalid filename";
        QTest::newRow("4") << 4 << "Too many open files";
        QTest::newRow("5") << 5 << "File access denied";
        QTest::newRow("100") << 100 << "Read beyond end of file";
        QTest::newRow("101") << 101 << "Disk full";
        QTest::newRow("106") << 106 << "Invalid numeric input";
        QTest::newRow("other") << 32 << "I/O error 32";
        QTest::newRow("near a known one") << 102 << "I/O error 102";
    }
    void runtimeMessages() {
        QFETCH(int, code);
        QFETCH(QString, message);
        QCOMPARE(InOutErrorMessage(code), message);
    }

    void systemFailureMessages_data() {
        QTest::addColumn<int>("errnoValue");
        QTest::addColumn<QString>("message");
        QTest::newRow("no such file") << ENOENT << "File not found";
        QTest::newRow("not a folder on the way") << ENOTDIR << "Invalid filename";
        QTest::newRow("name too long") << ENAMETOOLONG << "Invalid filename";
        QTest::newRow("too many open") << EMFILE << "Too many open files";
        QTest::newRow("permission") << EACCES << "File access denied";
        QTest::newRow("not permitted") << EPERM << "File access denied";
        QTest::newRow("read-only medium") << EROFS << "File access denied";
        QTest::newRow("a folder") << EISDIR << "File access denied";
        QTest::newRow("no space") << ENOSPC << "Disk full";
        QTest::newRow("too large") << EFBIG << "Disk full";
        // The system's own numbers never pass for runtime codes of another meaning.
        QTest::newRow("device error is no denial")
            << EIO << QStringLiteral("I/O error %1").arg(EIO);
        QTest::newRow("network error is no full disk")
            << ENETUNREACH << QStringLiteral("I/O error %1").arg(ENETUNREACH);
    }
    void systemFailureMessages() {
        QFETCH(int, errnoValue);
        QFETCH(QString, message);
        QCOMPARE(InOutErrorMessage(std::error_code(errnoValue, std::generic_category())), message);
        QCOMPARE(failureOf([&] {
                     ThrowInOutError(std::error_code(errnoValue, std::generic_category()));
                 }),
                 message);
    }

    void readingFails_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "missing"
                                 << "File not found";
        QTest::newRow("a folder") << "folder"
                                  << "File access denied";
        QTest::newRow("under a regular file") << "under file"
                                              << "Invalid filename";
        // With no writer, reading a named pipe would wait for good.
        QTest::newRow("a named pipe") << "pipe"
                                      << "File access denied";
    }
    void readingFails() {
        QFETCH(QString, setup);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QString path = dir.filePath("kwarx.cfg");
        if (setup == "folder")
            QDir().mkpath(path);
        if (setup == "pipe")
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        if (setup == "under file") {
            WriteFile(dir.filePath("plain"), "x");
            path = dir.filePath("plain/kwarx.cfg");
        }
        QCOMPARE(failureOf([&] { OpenTextLines(path, 100); }), message);
    }

    // A file's lines come a little at a time: a first line of megabytes is passed over to
    // find the second, and nothing after the scan limit is read.
    void readsTheLinesOfAFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath("f");
        WriteFile(path, QByteArray(1100000, 'x') + "\r\nTRUE\r\n");
        TextLineReader lines = OpenTextLines(path, 64 << 20);
        QCOMPARE(lines.ReadLine(5), QByteArray("xxxxx"));
        QCOMPARE(lines.ReadLine(5), QByteArray("TRUE"));
        QCOMPARE(lines.ReadLine(5), QByteArray());
        TextLineReader cut = OpenTextLines(path, 1000);
        QCOMPARE(cut.ReadLine(), QByteArray(1000, 'x'));
        QCOMPARE(cut.ReadLine(), QByteArray());
        WriteFile(dir.filePath("empty"), {});
        QCOMPARE(OpenTextLines(dir.filePath("empty"), 100).ReadLine(), QByteArray());
    }

    void replacesTheFile_data() {
        QTest::addColumn<QByteArray>("old");
        QTest::newRow("no file yet") << QByteArray();
        QTest::newRow("a longer old file") << QByteArray("FALSE\r\nFALSE\r\nand more besides\r\n");
        QTest::newRow("a shorter old file") << QByteArray("T");
    }
    void replacesTheFile() {
        QFETCH(QByteArray, old);
        QTemporaryDir dir;
        const QString path = dir.filePath("kwarx.cfg");
        if (!old.isEmpty())
            WriteFile(path, old);
        ReplaceWholeFile(path, "TRUE\r\nTRUE\r\n");
        QCOMPARE(ReadFile(path, "<none>"), QByteArray("TRUE\r\nTRUE\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"kwarx.cfg"});
    }

    // A write that fails reports the runtime's error and leaves the old file as it was, with
    // no new file left behind.
    void failedReplaceKeepsTheOldFile_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("message");
        QTest::newRow("folder missing") << "missing folder"
                                        << "Invalid filename";
        QTest::newRow("under a regular file") << "under file"
                                              << "Invalid filename";
        QTest::newRow("read-only old file") << "read-only"
                                            << "File access denied";
        QTest::newRow("a folder of that name") << "folder"
                                               << "File access denied";
        QTest::newRow("refused in the middle of writing") << "size limit"
                                                          << "Disk full";
    }
    void failedReplaceKeepsTheOldFile() {
        QFETCH(QString, setup);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QString path = dir.filePath("kwarx.cfg");
        const QByteArray old = "FALSE\r\nFALSE\r\n";
        if (setup == "missing folder")
            path = dir.filePath("gone/kwarx.cfg");
        if (setup == "under file")
            path = dir.filePath("kwarx.cfg/kwarx.cfg");
        if (setup == "folder")
            QDir().mkpath(path);
        else
            WriteFile(dir.filePath("kwarx.cfg"), old);
        if (setup == "read-only")
            QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);

        QString failure;
        {
            std::unique_ptr<FileSizeLimit> limit;
            if (setup == "size limit")
                limit = std::make_unique<FileSizeLimit>(4);
            failure = failureOf([&] { ReplaceWholeFile(path, "TRUE\r\nTRUE\r\n"); });
        }
        QCOMPARE(failure, message);
        if (setup != "folder")
            QCOMPARE(ReadFile(dir.filePath("kwarx.cfg"), "<none>"), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"kwarx.cfg"});
    }

    void keepsTheOldFilesPermissions() {
        QTemporaryDir dir;
        const QString path = dir.filePath("kwarx.cfg");
        WriteFile(path, "FALSE\r\nFALSE\r\n");
        const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
        QFile::setPermissions(path, permissions);
        ReplaceWholeFile(path, "TRUE\r\nTRUE\r\n");
        QCOMPARE(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser), permissions);
    }
};

QTEST_GUILESS_MAIN(TestTextFiles)
#include "test_text_files.moc"
