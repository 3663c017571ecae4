// The order in which kept sounds make room: the one used longest ago goes first, a use
// counting as much as the keeping.
#include "platform/KeptSounds.h"

#include <QTest>

namespace {

FileIdentity fileNumber(int n) {
    FileIdentity file;
    file.inode = quint64(n);
    file.size = 100;
    return file;
}

} // namespace

class TestKeptSounds : public QObject {
    Q_OBJECT
private slots:
    // Each step keeps (k) or asks for (f) the sound of file n; at the end, which files have
    // their sounds kept, with room for two sounds of 10 bytes each.
    void theSoundUsedLongestAgoGoesFirst_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QList<int>>("keptAtEnd");
        QTest::newRow("a third makes room") << "k1 k2 k3" << QList<int>{2, 3};
        QTest::newRow("a use keeps it longer") << "k1 k2 f1 k3" << QList<int>{1, 3};
        QTest::newRow("asking for a file not kept uses nothing")
            << "k1 k2 f3 k3" << QList<int>{2, 3};
        QTest::newRow("a big sound makes room for itself") << "k1 k2 K3" << QList<int>{3};
    }
    void theSoundUsedLongestAgoGoesFirst() {
        QFETCH(QString, steps);
        QFETCH(QList<int>, keptAtEnd);
        KeptSounds<int> kept(2, 20);
        for (const QString& step : steps.split(' ')) {
            const int n = step.mid(1).toInt();
            if (step[0] == 'f')
                kept.Find(fileNumber(n));
            else
                kept.Keep(fileNumber(n), n, step[0] == 'K' ? 20 : 10);
        }
        QList<int> found;
        for (int n = 1; n <= 3; ++n)
            if (const int* sound = kept.Find(fileNumber(n))) {
                QCOMPARE(*sound, n);
                found << n;
            }
        QCOMPARE(found, keptAtEnd);
        QCOMPARE(kept.Count(), size_t(keptAtEnd.size()));
    }

    // Another version of the same file, by any of the marks that tell versions apart.
    void anotherVersionIsAnotherSound_data() {
        QTest::addColumn<int>("field");
        QTest::newRow("device") << 0;
        QTest::newRow("inode") << 1;
        QTest::newRow("size") << 2;
        QTest::newRow("modified") << 3;
        QTest::newRow("changed") << 4;
    }
    void anotherVersionIsAnotherSound() {
        QFETCH(int, field);
        KeptSounds<int> kept(4, 100);
        const FileIdentity first = fileNumber(7);
        kept.Keep(first, 1, 10);
        FileIdentity second = first;
        switch (field) {
        case 0:
            second.device += 1;
            break;
        case 1:
            second.inode += 1;
            break;
        case 2:
            second.size += 1;
            break;
        case 3:
            second.modified += 1;
            break;
        case 4:
            second.changed += 1;
            break;
        }
        QVERIFY(!kept.Find(second));
        QVERIFY(kept.Find(first));
    }
};

QTEST_MAIN(TestKeptSounds)
#include "test_kept_sounds.moc"
