// The asset files as their consumers find them: the names and how they are resolved, the main
// window's pictures when a file is missing, unreadable or cut, and the music file's name.
#include "../support/TestSupport.h"

#include "components/TJPEGImage.h"
#include "content/AssetTable.h"
#include "platform/ProgramFile.h"
#include "vcl/TMediaPlayer.h"
#include "windows/Forms.h"
#include "windows/Unit1.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The build's PODST pictures and music copied into `dir`, which may be of any depth.
void layOutProgramDir(const QString& dir) {
    const QString from = QStringLiteral(KWARX_PROGRAM_DIR "/");
    QDirIterator it(from + "PODST", QDir::Files);
    QDir().mkpath(dir + "PODST");
    while (it.hasNext()) {
        const QString source = it.next();
        QFile::copy(source, dir + "PODST/" + it.fileName());
    }
    QFile::copy(from + "kwarx.dmd", dir + "kwarx.dmd");
}

// A program directory in `base` whose picture paths have exactly `length` characters.
QString programDirWithPicturePathsOf(const QString& base, int length) {
    const int room = length - int(QStringLiteral("/PODST/podst3.cdm").size()) - int(base.size());
    QString dir = base;
    for (int left = room; left > 0;) {
        const int part = std::min(left, 60);
        dir += '/' + QString(part - 1, QLatin1Char('k'));
        left -= part;
    }
    return dir + '/';
}

class ProgramFileOverride {
public:
    explicit ProgramFileOverride(const QString& name) { OverrideProgramFileName(name); }
    ~ProgramFileOverride() { OverrideProgramFileName(QString()); }
};

} // namespace

class TestAssetTable : public QObject {
    Q_OBJECT
private slots:
    // The name each consumer is handed, for a program at /opt/kwarx/kwarx.
    void resolvesEachAssetAsItsEntrySays_data() {
        QTest::addColumn<Asset>("asset");
        QTest::addColumn<QString>("file");
        QTest::newRow("effect 1") << EffectAsset(1) << "/opt/kwarx/DZWIEK/dzwiek1.dmd";
        QTest::newRow("effect 3") << EffectAsset(3) << "/opt/kwarx/DZWIEK/dzwiek3.dmd";
        QTest::newRow("effect 4") << EffectAsset(4) << "/opt/kwarx/DZWIEK/dzwiek4.dmd";
        QTest::newRow("left picture") << Asset::LeftPicture << "/opt/kwarx/PODST/podst3.cdm";
        QTest::newRow("home picture 1") << Asset::HomePicture1 << "/opt/kwarx/PODST/podst1.cdm";
        QTest::newRow("home picture 2") << Asset::HomePicture2 << "/opt/kwarx/PODST/podst2.cdm";
        QTest::newRow("home picture 3") << Asset::HomePicture3 << "/opt/kwarx/PODST/podst5.cdm";
        QTest::newRow("announcement clip")
            << Asset::AnnouncementClip << "/opt/kwarx/PODST/podst4.cdm";
        QTest::newRow("photo 1") << PhotoAsset(1) << "/opt/kwarx/PHOTOS/photo1.cdm";
        QTest::newRow("photo 10") << PhotoAsset(10) << "/opt/kwarx/PHOTOS/photo10.cdm";
        QTest::newRow("photo 11") << PhotoAsset(11) << "/opt/kwarx/PHOTOS/photo11.cdm";
        QTest::newRow("music, not there") << Asset::Music << "kwarx.dmd";
        QTest::newRow("settings") << Asset::Settings << "/opt/kwarx/kwarx.cfg";
    }
    void resolvesEachAssetAsItsEntrySays() {
        QFETCH(Asset, asset);
        QFETCH(QString, file);
        ProgramFileOverride program("/opt/kwarx/kwarx");
        QCOMPARE(AssetFile(asset), file);
    }

    void numbersOutsideTheIssueAreRefused() {
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, PhotoAsset(0));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, PhotoAsset(12));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, EffectAsset(5));
    }

    // The main window's four pictures: the first failure is reported, the pictures after it
    // stay empty, and the window comes up all the same.
    void mainWindowPictures_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("loaded");
        QTest::addColumn<QString>("failing"); // the file named in the box, or the decoder's text
        QTest::newRow("podst2 missing") << "missing podst2" << 2 << "PODST/podst2.cdm";
        QTest::newRow("podst3 is a text file") << "text podst3" << 0 << "decoder";
        QTest::newRow("podst5 is a folder") << "folder podst5" << 3 << "PODST/podst5.cdm";
        QTest::newRow("read-only picture files") << "read-only" << 4 << "";
        QTest::newRow("paths of 255 characters") << "length 255" << 4 << "";
        QTest::newRow("paths of 256 characters, cut") << "length 256" << 0 << "cut";
    }
    void mainWindowPictures() {
        QFETCH(QString, setup);
        QFETCH(int, loaded);
        QFETCH(QString, failing);
        QTemporaryDir base;
        QString dir = base.path() + "/";
        if (setup.startsWith("length"))
            dir = programDirWithPicturePathsOf(base.path(), setup.mid(7).toInt());
        layOutProgramDir(dir);
        if (setup == "missing podst2")
            QFile::remove(dir + "PODST/podst2.cdm");
        if (setup == "text podst3") {
            QFile text(dir + "PODST/podst3.cdm");
            QVERIFY(text.open(QIODevice::WriteOnly | QIODevice::Truncate));
            text.write("To nie jest obrazek.\r\n");
        }
        if (setup == "folder podst5") {
            QFile::remove(dir + "PODST/podst5.cdm");
            QDir().mkpath(dir + "PODST/podst5.cdm");
        }
        if (setup == "read-only")
            for (const QString& name : QDir(dir + "PODST").entryList(QDir::Files))
                QFile::setPermissions(dir + "PODST/" + name, QFile::ReadOwner | QFile::ReadGroup);

        ReaderUnderTest reader(dir);
        QVERIFY(reader.started());
        QVERIFY(FORM1 && Opcje);
        QStringList boxes;
        for (const ShownBox& box : reader.boxes())
            boxes << box.text;
        QStringList expected;
        if (failing == "decoder")
            expected << QStringLiteral("Not a JPEG file: starts with 0x54 0x6f.");
        else if (failing == "cut")
            expected << "Cannot open file " + (dir + "PODST/podst3.cdm").left(255) + ".";
        else if (!failing.isEmpty())
            expected << "Cannot open file " + dir + failing + ".";
        QCOMPARE(boxes, expected);

        const TJPEGImage* pictures[] = {FORM1->JPEGImage1, FORM1->JPEGImage2, FORM1->JPEGImage3,
                                        FORM1->JPEGImage4};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(!pictures[i]->Picture().isNull(), i < loaded);
    }

    // The music's name is fixed by the options window's creation: the file beside the program
    // when there is one, else the bare name for the current folder.
    void musicFileName_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("besideTheProgram");
        QTest::newRow("kwarx.dmd beside the program") << "file" << true;
        QTest::newRow("no kwarx.dmd") << "none" << false;
        QTest::newRow("a folder named kwarx.dmd") << "folder" << false;
    }
    void musicFileName() {
        QFETCH(QString, setup);
        QFETCH(bool, besideTheProgram);
        QTemporaryDir base;
        const QString dir = base.path() + "/";
        layOutProgramDir(dir);
        if (setup != "file")
            QFile::remove(dir + "kwarx.dmd");
        if (setup == "folder")
            QDir().mkpath(dir + "kwarx.dmd");

        ReaderUnderTest reader(dir);
        QCOMPARE(FORM1->MediaPlayer1->FileName(),
                 besideTheProgram ? dir + "kwarx.dmd" : "kwarx.dmd");
    }
};

QTEST_MAIN(TestAssetTable)
#include "test_asset_table.moc"
