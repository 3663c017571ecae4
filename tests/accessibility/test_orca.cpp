// A blind reader reads the issue with the real screen reader Orca, from the keyboard alone:
// orca_reads_reader.py runs Orca, speech-dispatcher and the reader in a private session bus, on
// an X server of this test's own, presses the keys and listens to what Orca says; this test gives
// it what must be heard, taken from the issue's own tables and texts.
#include "../support/TestFiles.h"
#include "../support/XvfbServer.h"

#include "content/ArticleActions.h"
#include "content/IssueTexts.h"
#include "content/MenuCatalogue.h"
#include "content/PageCatalogue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList nonEmptyLines(const QStringList& lines) {
    QStringList kept;
    for (const QString& line : lines)
        if (!line.trimmed().isEmpty())
            kept.append(line.trimmed());
    return kept;
}

QString title(int page) {
    return QString::fromUtf8(kPages[size_t(page)].title).trimmed();
}

// A line as Orca says it.
QString orBlank(const QString& line) {
    return line.trimmed().isEmpty() ? QStringLiteral("blank") : line.trimmed();
}

// What Orca must say on the way through the issue.
QJsonObject expectedSpeech() {
    const QStringList hacker = nonEmptyLines(PageText(kHackerPage));
    QList<const MenuEntry*> articles;
    for (const MenuEntry& entry : kMenuEntries)
        if (QByteArray(entry.menu) == "Artykuly")
            articles.append(&entry);
    QJsonArray credits = {QStringLiteral("TEXT WRITERZY:")};
    for (const QString& writer : nonEmptyLines(MiscLines(QStringLiteral("credits_writers"))))
        credits.append(writer);
    for (const QString& said :
         {QStringLiteral("OPRACOWANIE GRAFICZNE:"), MiscText(QStringLiteral("credits_designer")),
          QStringLiteral("KODER:"), MiscText(QStringLiteral("credits_coder")),
          QStringLiteral("nasz adres:"), MiscText(QStringLiteral("address"))})
        credits.append(said.trimmed());
    return {
        {"hacker_title", title(kHackerPage)},
        {"hacker_first_line", hacker.first()},
        // The last two lines one after the other: the last alone is said earlier in the text too.
        {"hacker_last_lines", QJsonArray::fromStringList(hacker.mid(hacker.size() - 2))},
        {"menu_first", QString::fromUtf8(articles.at(0)->caption).trimmed()},
        {"menu_second", QString::fromUtf8(articles.at(1)->caption).trimmed()},
        {"menu_last", QString::fromUtf8(articles.last()->caption).trimmed()},
        {"menu_last_title", title(articles.last()->page)},
        {"menu_last_second_line", orBlank(PageText(articles.last()->page).value(1))},
        {"menu_last_third_line", orBlank(PageText(articles.last()->page).value(2))},
        {"photo_description", PhotoDescription(PhotoOfPage(articles.last()->page))},
        {"credits_labels", credits},
    };
}

} // namespace

class TestOrca : public QObject {
    Q_OBJECT

private slots:
    void aBlindReaderReadsTheIssueFromTheKeyboard() {
        XvfbServer screen;
        QVERIFY(screen.running());
        ProgramDirCopy copy;
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString expected = scratch.filePath(QStringLiteral("expected.json"));
        QFile file(expected);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(expectedSpeech()).toJson());
        file.close();

        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The run's session bus is its own, started by dbus-run-session: never the machine's.
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("DISPLAY"), screen.display());
        run.setProcessEnvironment(env);
        run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        run.start(QStringLiteral("dbus-run-session"),
                  {QStringLiteral("--"), QStringLiteral("/usr/bin/python3"),
                   QStringLiteral(KWARX_TEST_SOURCE_DIR "/accessibility/orca_reads_reader.py"),
                   copy.path() + QStringLiteral("kwarx"), copy.path(),
                   scratch.filePath(QStringLiteral("run")), expected});
        QVERIFY2(run.waitForStarted(10000), "dbus-run-session did not start");
        // The run gives up by itself well before this.
        if (!run.waitForFinished(480000)) {
            run.kill();
            run.waitForFinished(5000);
            QFAIL("the run with Orca did not end");
        }
        const QByteArray said = run.readAllStandardOutput();
        if (run.exitCode() == 77)
            QSKIP(said.trimmed().constData());
        const bool heard = run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
        // What Orca said and its debug log stay for a look when it did not say enough.
        scratch.setAutoRemove(heard);
        QVERIFY2(heard, qPrintable(QStringLiteral("Orca did not say what a reader must hear: see "
                                                  "the messages above and %1")
                                       .arg(scratch.filePath(QStringLiteral("run")))));
    }
};

QTEST_GUILESS_MAIN(TestOrca)

#include "test_orca.moc"
