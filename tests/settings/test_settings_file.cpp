// The settings file as the running reader uses it: read by the options window's creation,
// written when the main window closes, both beside the program.
#include "../support/FileSizeLimit.h"
#include "../support/TestSupport.h"

#include "components/TBitCheckBox.h"
#include "components/TToolbarButton97.h"
#include "vcl/TApplication.h"
#include "windows/Forms.h"
#include "windows/Unit1.h"
#include "windows/Unit5.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

const QString kSettings = QStringLiteral("kwarx.cfg");

// Goes to `path` as the current directory, and back at the end.
class CurrentDirectory {
public:
    explicit CurrentDirectory(const QString& path) : old_(QDir::currentPath()) {
        QDir::setCurrent(path);
    }
    ~CurrentDirectory() { QDir::setCurrent(old_); }

private:
    QString old_;
};

// Closes the main window from the running message loop, `beforeClose` just before, and
// returns the loop's status: 0 when the close ended the program. A loop still running long
// after is ended with 99, so the test fails instead of hanging.
int closeTheMainWindow(const std::function<void()>& beforeClose = {}) {
    FORM1->Show();
    WhenIdle([beforeClose] {
        if (beforeClose)
            beforeClose();
        FORM1->Close();
    });
    WhenIdle([] { QCoreApplication::exit(99); }, 30000);
    return QApplication::exec();
}

QStringList entriesOf(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
}

} // namespace

class TestSettingsFile : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramDirCopy> dir_;

    // The settings file, and the mark of an installed copy that one test lays out.
    void removeSettings() {
        dir_->remove(kSettings);
        dir_->remove(QStringLiteral(KWARX_INSTALLED_MARKER));
    }

private slots:
    void initTestCase() { dir_ = std::make_unique<ProgramDirCopy>(); }
    void init() { removeSettings(); }
    void cleanupTestCase() { dir_.reset(); }

    // What the switches show after start-up, by the bytes of the settings file.
    void readsTheSwitches_data() {
        QTest::addColumn<QString>("kind"); // "file", "none" or what else stands there
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("music");
        QTest::addColumn<bool>("effects");
        QTest::addColumn<QStringList>("boxes");
        const QStringList none;
        QTest::newRow("no file") << "none" << QByteArray() << true << true << none;
        QTest::newRow("both on") << "file" << QByteArray("TRUE\r\nTRUE\r\n") << true << true
                                 << none;
        QTest::newRow("both off") << "file" << QByteArray("FALSE\r\nFALSE\r\n") << false << false
                                  << none;
        QTest::newRow("music off only")
            << "file" << QByteArray("FALSE\r\nTRUE\r\n") << false << true << none;
        QTest::newRow("one line TRUE, no line end")
            << "file" << QByteArray("TRUE") << true << false << none;
        QTest::newRow("empty file") << "file" << QByteArray() << false << false << none;
        QTest::newRow("lower and mixed case")
            << "file" << QByteArray("true\r\nTrue\r\n") << false << false << none;
        QTest::newRow("TRUE with a blank")
            << "file" << QByteArray("TRUE \r\nTRUE\r\n") << false << true << none;
        QTest::newRow("blank before TRUE")
            << "file" << QByteArray(" TRUE\r\nTRUE\r\n") << false << true << none;
        QTest::newRow("LF-only lines")
            << "file" << QByteArray("TRUE\nTRUE\n") << false << false << none;
        QTest::newRow("CR-only lines")
            << "file" << QByteArray("TRUE\rTRUE\r") << true << true << none;
        QTest::newRow("second line starts with a LF")
            << "file" << QByteArray("TRUE\r\n\nTRUE\r\n") << true << false << none;
        QTest::newRow("Ctrl-Z inside the first line")
            << "file" << QByteArray("TR\x1aUE\r\nTRUE\r\n") << false << false << none;
        QTest::newRow("Ctrl-Z right after the first line")
            << "file" << QByteArray("TRUE\x1a\r\nTRUE\r\n") << true << false << none;
        QTest::newRow("very long first line") << "file" << QByteArray(70000, 'T') + "\r\nTRUE\r\n"
                                              << false << true << none;
        QTest::newRow("NUL byte") << "file" << QByteArray("TRUE\0\r\nTRUE\r\n", 13) << false << true
                                  << none;
        QTest::newRow("byte order mark")
            << "file" << QByteArray("\xef\xbb\xbfTRUE\r\nTRUE\r\n") << false << true << none;
        // Only a file of that name is read; anything else is as good as none.
        QTest::newRow("a folder of that name") << "folder" << QByteArray() << true << true << none;
        QTest::newRow("a named pipe of that name")
            << "pipe" << QByteArray() << true << true << none;
        QTest::newRow("a link that leads nowhere")
            << "dangling link" << QByteArray() << true << true << none;
    }
    void readsTheSwitches() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, music);
        QFETCH(bool, effects);
        QFETCH(QStringList, boxes);
        if (kind == "file")
            dir_->write(kSettings, bytes);
        if (kind == "folder")
            QDir().mkpath(dir_->path() + kSettings);
        if (kind == "pipe")
            QCOMPARE(mkfifo(QFile::encodeName(dir_->path() + kSettings).constData(), 0600), 0);
        if (kind == "dangling link")
            QVERIFY(QFile::link(dir_->path() + "nowhere", dir_->path() + kSettings));

        ReaderUnderTest reader(dir_->path());
        QVERIFY(reader.started());
        QVERIFY(Opcje != nullptr);
        QCOMPARE(Opcje->Muzyka->State(),
                 music ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked);
        QCOMPARE(Opcje->dzwiek->State(),
                 effects ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked);
        QStringList shown;
        for (const ShownBox& box : reader.boxes()) {
            QCOMPARE(box.title, QStringLiteral("Kwarx #1"));
            shown << box.text;
        }
        QCOMPARE(shown, boxes);
        // Start-up went on after a failed read: the hand cursor of the creation was set
        // before the file was read.
        QVERIFY(Opcje->ToolbarButton972->testAttribute(Qt::WA_SetCursor));
    }

    // The settings come from beside the program wherever the reader was started from.
    void readsBesideTheProgramNotInTheCurrentFolder_data() {
        QTest::addColumn<bool>("besideTheProgram");
        QTest::addColumn<bool>("music");
        QTest::addColumn<bool>("effects");
        QTest::newRow("file beside the program") << true << true << false;
        QTest::newRow("file only in the current folder") << false << true << true;
    }
    void readsBesideTheProgramNotInTheCurrentFolder() {
        QFETCH(bool, besideTheProgram);
        QFETCH(bool, music);
        QFETCH(bool, effects);
        QTemporaryDir elsewhere;
        QFile current(elsewhere.filePath(kSettings));
        QVERIFY(current.open(QIODevice::WriteOnly));
        current.write("FALSE\r\nFALSE\r\n");
        current.close();
        if (besideTheProgram)
            dir_->write(kSettings, "TRUE\r\nFALSE\r\n");

        CurrentDirectory cd(elsewhere.path());
        ReaderUnderTest reader(dir_->path());
        QCOMPARE(Opcje->Muzyka->Checked(), music);
        QCOMPARE(Opcje->dzwiek->Checked(), effects);
    }

    // Closing the main window writes the switches beside the program, byte for byte, and the
    // program ends; nothing is written into the current folder.
    void writesTheSwitchesAtClose_data() {
        QTest::addColumn<bool>("music");
        QTest::addColumn<bool>("effects");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("both on") << true << true << QByteArray("TRUE\r\nTRUE\r\n");
        QTest::newRow("both off") << false << false << QByteArray("FALSE\r\nFALSE\r\n");
        QTest::newRow("music only") << true << false << QByteArray("TRUE\r\nFALSE\r\n");
        QTest::newRow("effects only") << false << true << QByteArray("FALSE\r\nTRUE\r\n");
    }
    void writesTheSwitchesAtClose() {
        QFETCH(bool, music);
        QFETCH(bool, effects);
        QFETCH(QByteArray, expected);
        dir_->write(kSettings, "an old settings file that is longer than any new one\r\n");
        QTemporaryDir elsewhere;
        CurrentDirectory cd(elsewhere.path());
        ReaderUnderTest reader(dir_->path());
        Opcje->Muzyka->SetChecked(music);
        Opcje->dzwiek->SetChecked(effects);

        QCOMPARE(closeTheMainWindow(), 0);
        QCOMPARE(ReadFile(dir_->path() + kSettings), expected);
        QCOMPARE(expected.size(), (music ? 6 : 7) + (effects ? 6 : 7));
        QVERIFY(reader.boxes().isEmpty());
        QVERIFY(entriesOf(elsewhere.path()).isEmpty());
    }

    // The switches as the reader left them are what the next start shows.
    void nextStartShowsTheSameChoice() {
        {
            ReaderUnderTest reader(dir_->path());
            Opcje->Muzyka->SetChecked(false);
            QCOMPARE(closeTheMainWindow(), 0);
        }
        QTemporaryDir elsewhere;
        CurrentDirectory cd(elsewhere.path());
        ReaderUnderTest reader(dir_->path());
        QVERIFY(!Opcje->Muzyka->Checked());
        QVERIFY(Opcje->dzwiek->Checked());
    }

    // A settings file that cannot be written is reported, and the program ends all the same,
    // leaving an old file as it was.
    void failedWriteIsReportedAndTheProgramEnds_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("box");
        QTest::newRow("program folder under a regular file") << "under file"
                                                             << "Invalid filename.";
        QTest::newRow("write refused midway") << "size limit"
                                              << "Disk full.";
        QTest::newRow("read-only settings file") << "read-only"
                                                 << "File access denied.";
    }
    void failedWriteIsReportedAndTheProgramEnds() {
        QFETCH(QString, setup);
        QFETCH(QString, box);
        const QByteArray old = "FALSE\r\nFALSE\r\n";
        QTemporaryDir base;
        QString programDir = dir_->path();
        if (setup == "under file") {
            QFile plain(base.filePath("plain"));
            QVERIFY(plain.open(QIODevice::WriteOnly));
            programDir = base.filePath("plain") + "/";
        } else {
            dir_->write(kSettings, old);
        }
        if (setup == "read-only")
            QFile::setPermissions(dir_->path() + kSettings, QFile::ReadOwner | QFile::ReadGroup);

        ReaderUnderTest reader(programDir);
        QVERIFY(reader.started());
        // Both switches on, so a successful write would change the old file.
        Opcje->Muzyka->SetChecked(true);
        Opcje->dzwiek->SetChecked(true);
        reader.clearBoxes();

        std::unique_ptr<FileSizeLimit> limit;
        const int status = closeTheMainWindow([&] {
            if (setup == "size limit")
                limit = std::make_unique<FileSizeLimit>(4);
        });
        limit.reset();

        QCOMPARE(status, 0);
        // Under a regular file there is no music either, and the first activation says so too.
        QStringList texts;
        for (const ShownBox& shown : reader.boxes()) {
            QCOMPARE(shown.title, QStringLiteral("Kwarx #1"));
            texts << shown.text;
        }
        QCOMPARE(texts.size(), setup == "under file" ? 2 : 1);
        QCOMPARE(texts.count(box), 1);
        if (setup != "under file") {
            QCOMPARE(ReadFile(dir_->path() + kSettings), old);
            QFile::setPermissions(dir_->path() + kSettings, QFile::ReadOwner | QFile::WriteOwner);
            QVERIFY(!entriesOf(dir_->path()).join(' ').contains(".new"));
        }
    }

    // An installed copy, told by the mark its installation lays out beside the program: the
    // same file in the user's configuration folder, read from there at start and written there
    // at close, the folder made when first needed; the program directory is left alone, though
    // this user (root, in CI) may write it.
    void anInstalledCopyKeepsItsSettingsInTheUsersFolder_data() {
        QTest::addColumn<bool>("folderThere");
        QTest::addColumn<QByteArray>("before");
        QTest::newRow("first run: no folder yet") << false << QByteArray();
        QTest::newRow("a later run reads what the last one wrote")
            << true << QByteArray("FALSE\r\nTRUE\r\n");
    }
    void anInstalledCopyKeepsItsSettingsInTheUsersFolder() {
        QFETCH(bool, folderThere);
        QFETCH(QByteArray, before);
        QTemporaryDir home;
        const QString configHome = home.filePath("config");
        const QString userSettings = configHome + "/kwarx/kwarx.cfg";
        if (folderThere) {
            QVERIFY(QDir().mkpath(configHome + "/kwarx"));
            QFile file(userSettings);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(before);
        }
        const QByteArray oldConfigHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome));
        dir_->write(QStringLiteral(KWARX_INSTALLED_MARKER), "an installed copy\n");
        const QStringList programFiles = entriesOf(dir_->path());
        {
            ReaderUnderTest reader(dir_->path());
            QVERIFY(reader.started());
            QCOMPARE(Opcje->Muzyka->Checked(), !folderThere);
            QCOMPARE(Opcje->dzwiek->Checked(), true);
            Opcje->dzwiek->SetChecked(false);
            QCOMPARE(closeTheMainWindow(), 0);
            QCOMPARE(reader.boxes().size(), 0);
        }
        qputenv("XDG_CONFIG_HOME", oldConfigHome);
        QCOMPARE(ReadFile(userSettings),
                 folderThere ? QByteArray("FALSE\r\nFALSE\r\n") : QByteArray("TRUE\r\nFALSE\r\n"));
        QCOMPARE(entriesOf(dir_->path()), programFiles);
    }
};

QTEST_MAIN(TestSettingsFile)
#include "test_settings_file.moc"
