// A program killed while it writes its settings: the file holds the old bytes or the new
// ones, never anything else, and at most one file is left beside it, which the next write
// takes away.
#include "../support/TestFiles.h"
#include "platform/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

class TestKilledWrite : public QObject {
    Q_OBJECT
private slots:
    void killedWritesLeaveOldOrNewBytesAndOneFileAtMost() {
        QTemporaryDir dir;
        const QString path = dir.filePath("kwarx.cfg");
        const QByteArray on = "TRUE\r\nTRUE\r\n", off = "FALSE\r\nFALSE\r\n";
        ReplaceWholeFile(path, on);
        for (int round = 0; round < 60; ++round) {
            QProcess writer;
            writer.start(QStringLiteral(KWARX_SETTINGS_WRITER), {path});
            QVERIFY(writer.waitForStarted(5000));
            QTest::qSleep(int(QRandomGenerator::global()->bounded(1, 30)));
            ::kill(pid_t(writer.processId()), SIGKILL);
            QVERIFY(writer.waitForFinished(5000));

            const QByteArray bytes = ReadFile(path, "<no file>");
            QVERIFY2(bytes == on || bytes == off, bytes.constData());
            const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
            QVERIFY2(left.size() <= 2, qPrintable(left.join(u' ')));
        }
        ReplaceWholeFile(path, off);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kwarx.cfg"});
    }
};

QTEST_GUILESS_MAIN(TestKilledWrite)
#include "test_killed_write.moc"
