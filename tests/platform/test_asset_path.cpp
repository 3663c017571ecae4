/*
 * Checks that an asset name written with backslashes is joined to the directory of a program file.
 * The table hands AssetPathFrom both parts as plain strings, so its results do not depend on where
 * the test runs. AssetPath takes the name alone and is checked against ProgramDirectoryOf and
 * ProgramFileName for the running test.
 */
#include "platform/AssetPath.h"
#include "platform/ProgramFile.h"

#include <QFileInfo>
#include <QTest>

class TestAssetPath : public QObject {
    Q_OBJECT
private slots:
    void joinsProgramDirectoryAndName_data() {
        QTest::addColumn<QString>("programFile");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("folder") << "/opt/kwarx/kwarx"
                                << "PODST\\podst3.cdm"
                                << "/opt/kwarx/PODST/podst3.cdm";
        QTest::newRow("root of the file system") << "/kwarx"
                                                 << "PODST\\podst3.cdm"
                                                 << "/PODST/podst3.cdm";
        // With no slash to cut at, the directory part is empty and the name stays relative,
        // without a leading / or ./ before it.
        QTest::newRow("no separator at all") << "kwarx"
                                             << "kwarx.cfg"
                                             << "kwarx.cfg";
        QTest::newRow("bare name") << "/opt/kwarx/kwarx"
                                   << "kwarx.dmd"
                                   << "/opt/kwarx/kwarx.dmd";
        // Only the backslashes change: the directory is /a/./b/../ with its dots kept, and
        // ../PHOTOS/photo1.cdm follows it.
        QTest::newRow("nothing normalised") << "/a/./b/../kwarx"
                                            << "..\\PHOTOS\\photo1.cdm"
                                            << "/a/./b/../../PHOTOS/photo1.cdm";
        QTest::newRow("colon is no separator here") << "/opt/c:x/kwarx"
                                                    << "kwarx.cfg"
                                                    << "/opt/c:x/kwarx.cfg";
        QTest::newRow("trailing separator kept") << "/opt/kwarx/"
                                                 << "kwarx.cfg"
                                                 << "/opt/kwarx/kwarx.cfg";
    }
    void joinsProgramDirectoryAndName() {
        QFETCH(QString, programFile);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(AssetPathFrom(programFile, name), expected);
    }

    void programFileIsThisExecutable() {
        // The two paths may spell one file differently, for example through a symbolic link, so
        // their canonical forms are compared.
        QCOMPARE(QFileInfo(ProgramFileName()).canonicalFilePath(),
                 QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
        QVERIFY(AssetPath("x").endsWith("/x"));
        // ProgramDirectoryOf keeps the last slash here, so the name follows with no separator
        // added.
        QCOMPARE(AssetPath("x"), ProgramDirectoryOf(ProgramFileName()) + "x");
    }
};

QTEST_GUILESS_MAIN(TestAssetPath)
#include "test_asset_path.moc"
