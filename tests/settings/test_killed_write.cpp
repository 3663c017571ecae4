// A program killed while it writes its settings: the file holds the old bytes or the new
// ones, never anything else. A kill in the moment between naming the new file and putting it
// in place leaves that one file, whole, under a name of its own: no later write takes a file
// it did not make.
#include "platform/WholeFile.h"

#include "../support/TestFiles.h"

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
    void killedWritesLeaveOnlyWholeFiles() {
        QTemporaryDir dir;
        const QString path = dir.filePath("kwarx.cfg");
        const QByteArray on = "TRUE\r\nTRUE\r\n", off = "FALSE\r\nFALSE\r\n";
        ReplaceWholeFile(path, on);
        QStringList leftBefore{"kwarx.cfg"};
        for (int round = 0; round < 60; ++round) {
            QProcess writer;
            writer.start(QStringLiteral(KWARX_SETTINGS_WRITER), {path});
            QVERIFY(writer.waitForStarted(5000));
            QTest::qSleep(int(QRandomGenerator::global()->bounded(1, 30)));
            ::kill(pid_t(writer.processId()), SIGKILL);
            QVERIFY(writer.waitForFinished(5000));

            const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
            QVERIFY2(left.size() <= leftBefore.size() + 1, qPrintable(left.join(u' ')));
            for (const QString& name : left) {
                const QByteArray whole = ReadFile(dir.filePath(name));
                QVERIFY2(name == "kwarx.cfg" || (name.startsWith(".kwarx-") && name.size() == 15),
                         qPrintable(name));
                QVERIFY2(whole == on || whole == off, qPrintable(name));
            }
            leftBefore = left;
        }
        ReplaceWholeFile(path, off);
        QCOMPARE(ReadFile(path), off);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), leftBefore);
    }
};

QTEST_GUILESS_MAIN(TestKilledWrite)
#include "test_killed_write.moc"
