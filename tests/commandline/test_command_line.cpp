// The options are read before any window exists: help and version answer with no display
// at all, the book is written with either spelling of its option, and a mistake ends the
// program with status 2 and a hint, without opening a window.
#include "../support/TestFiles.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// The program with no display and no platform chosen: a window would abort it.
Run runKwarx(const QStringList& arguments, const QString& folder = {}) {
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    program.setProcessEnvironment(env);
    if (!folder.isEmpty())
        program.setWorkingDirectory(folder);
    program.start(QStringLiteral(KWARX_PROGRAM_DIR "/kwarx"), arguments);
    Run run;
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished(1000);
        return run;
    }
    run.status = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    run.out = program.readAllStandardOutput();
    run.err = program.readAllStandardError();
    return run;
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void helpAndVersionAnswerWithoutADisplay_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("--help") << "--help" << QByteArray("--export-epub <file>");
        QTest::newRow("-h") << "-h" << QByteArray("--version");
        QTest::newRow("--version") << "--version" << QByteArray("kwarx " KWARX_VERSION "\n");
        QTest::newRow("-v") << "-v" << QByteArray("kwarx " KWARX_VERSION "\n");
    }
    void helpAndVersionAnswerWithoutADisplay() {
        QFETCH(QString, option);
        QFETCH(QByteArray, answer);
        const Run run = runKwarx({option});
        QVERIFY2(run.status == 0, run.err.constData());
        QVERIFY2(run.out.contains(answer), run.out.constData());
        QVERIFY2(run.err.isEmpty(), run.err.constData());
    }

    void theBookIsWrittenWithEitherSpelling_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("--export-epub FILE") << QStringList{"--export-epub", "x.epub"};
        QTest::newRow("--export-epub=FILE") << QStringList{"--export-epub=x.epub"};
    }
    void theBookIsWrittenWithEitherSpelling() {
        QFETCH(QStringList, arguments);
        QTemporaryDir dir;
        const Run run = runKwarx(arguments, dir.path());
        QVERIFY2(run.status == 0, run.err.constData());
        QVERIFY(ReadFile(dir.filePath("x.epub")).startsWith("PK"));
    }

    void aMistakeEndsWithStatusTwoAndAHint_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("named");
        QTest::newRow("unknown long option") << QStringList{"--bogus"} << QByteArray("bogus");
        QTest::newRow("unknown short option") << QStringList{"-x"} << QByteArray("'x'");
        QTest::newRow("a word that is no option")
            << QStringList{"kwarx1.epub"} << QByteArray("kwarx1.epub");
        QTest::newRow("the book's option without its file")
            << QStringList{"--export-epub"} << QByteArray("--export-epub");
        QTest::newRow("after one of Qt's own options")
            << QStringList{"-platform", "offscreen", "--bogus"} << QByteArray("bogus");
    }
    void aMistakeEndsWithStatusTwoAndAHint() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, named);
        QTemporaryDir dir;
        const Run run = runKwarx(arguments, dir.path());
        QCOMPARE(run.status, 2);
        QVERIFY(run.out.isEmpty());
        const QList<QByteArray> lines = run.err.trimmed().split('\n');
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.first().contains(named), run.err.constData());
        QCOMPARE(lines.last(), QByteArray("Try 'kwarx --help' for more information."));
        QVERIFY(QDir(dir.path()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
