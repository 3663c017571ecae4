// Saving a page's text through the save dialog: the file's bytes, the dialog's name rules and
// memory, cancelling, and the failures, which never cost the reader an old file.
#include "../support/FileSizeLimit.h"
#include "../support/ReaderFixture.h"
#include "../support/TestFiles.h"
#include "FakeSaveChooser.h"

#include "components/TOskelButton.h"
#include "content/IssueTexts.h"
#include "vcl/TRichEdit.h"
#include "vcl/TSaveDialog.h"
#include "windows/Forms.h"
#include "windows/Unit1.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QStringEncoder>
#include <QTest>

namespace {

// The file a page's text must give: each line in code page 1250, followed by CR LF.
QByteArray expectedFile(int page) {
    QByteArray bytes;
    QStringEncoder encoder("windows-1250");
    for (const QString& line : PageText(page))
        bytes += QByteArray(encoder.encode(line)) + "\r\n";
    return bytes;
}

QStringList entriesOf(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

} // namespace

class TestSavePageText : public QObject {
    Q_OBJECT
    std::unique_ptr<ReaderFixture> reader_;
    FakeSaveChooser::State dialog_;
    std::unique_ptr<QTemporaryDir> dir_;

    QString in(const QString& name) const { return dir_->filePath(name); }
    // Effect 3, requested by a button; the page changes request effect 1.
    qsizetype buttonEffects() const {
        return reader_->sound().files().filter(QStringLiteral("DZWIEK/dzwiek3.dmd")).size();
    }
    void save(int page) {
        FORM1->ShowPage(page);
        QTest::mouseClick(FORM1->Pages[size_t(page)].save, Qt::LeftButton);
    }

private slots:
    void init() {
        reader_ = std::make_unique<ReaderFixture>(ReaderFixture::Setup{.recordEffects = true});
        QVERIFY(reader_->started());
        dialog_ = {};
        FORM1->Zapisz->SetChooser(std::make_unique<FakeSaveChooser>(dialog_));
        dir_ = std::make_unique<QTemporaryDir>();
    }
    void cleanup() {
        reader_.reset();
        dir_.reset();
    }

    void savesTheLinesInCodePage1250_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("before"); // what the file held, if it was there
        QTest::newRow("a name without extension gets .txt") << 1 << "artykul"
                                                            << "artykul.txt" << QByteArray();
        QTest::newRow("a name with .txt") << 3 << "a.txt"
                                          << "a.txt" << QByteArray();
        QTest::newRow("another extension is used unchanged") << 5 << "uae.doc"
                                                             << "uae.doc" << QByteArray();
        QTest::newRow("an existing file is replaced") << 2 << "hacker.txt"
                                                      << "hacker.txt" << QByteArray(200000, 'x');
        QTest::newRow("a longer text replaced by a shorter one") << 21 << "krotki.txt"
                                                                 << "krotki.txt" << expectedFile(2);
    }
    void savesTheLinesInCodePage1250() {
        QFETCH(int, page);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(QByteArray, before);
        if (!before.isEmpty()) {
            WriteFile(in(written), before);
            QFile::setPermissions(in(written),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        }
        const QString cwd = QDir::currentPath();
        dialog_.answers = {in(typed)};
        save(page);

        QVERIFY(reader_->boxes().isEmpty());
        QCOMPARE(buttonEffects(), 1);
        const QByteArray bytes = ReadFile(in(written));
        QCOMPARE(bytes, expectedFile(page));
        QCOMPARE(bytes.count("\r\n"), PageText(page).size());
        QVERIFY(bytes.endsWith("\r\n"));
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(entriesOf(dir_->path()), QStringList{written});
        QCOMPARE(FORM1->Zapisz->FileName(), in(written));
        QCOMPARE(QDir::currentPath(), cwd);
        if (!before.isEmpty()) {
            const auto bits = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                              QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                              QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
            QCOMPARE(QFile::permissions(in(written)) & bits,
                     QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        }
    }

    // The Polish letters of a page are single bytes of the code page, never UTF-8.
    void polishLettersAreSingleBytes() {
        dialog_.answers = {in("p.txt")};
        save(1);
        const QByteArray bytes = ReadFile(in("p.txt"));
        const QString text = PageText(1).join(' ');
        struct Letter {
            QChar letter;
            char byte;
        };
        for (const Letter l : {Letter{u'ł', '\xB3'}, Letter{u'ą', '\xB9'}, Letter{u'ę', '\xEA'},
                               Letter{u'ó', '\xF3'}, Letter{u'ż', '\xBF'}, Letter{u'ś', '\x9C'}})
            QCOMPARE(bytes.count(l.byte), text.count(l.letter));
        QVERIFY(!bytes.contains("\xC5\x82")); // UTF-8 of ł
    }

    // The dialog offers "kwarx" at first, then the last path confirmed, from any page; a
    // cancelled dialog writes nothing and forgets nothing, though effect 3 was requested.
    void theDialogRemembersTheLastConfirmedPath() {
        dialog_.answers = {std::nullopt, in("pierwszy"), std::nullopt, in("drugi.txt")};
        save(4);
        QCOMPARE(entriesOf(dir_->path()), QStringList());
        QCOMPARE(buttonEffects(), 1);
        save(7);
        save(8);
        save(10);
        QCOMPARE(dialog_.questions.size(), 4);
        QStringList offered;
        for (const SaveFileQuestion& q : dialog_.questions) {
            offered << q.fileName;
            QCOMPARE(q.filterName, QStringLiteral("Plik tekstowy"));
            QCOMPARE(q.filterPattern, QStringLiteral("*.txt"));
            QCOMPARE(q.owner, FORM1);
        }
        QCOMPARE(offered, (QStringList{"kwarx", "kwarx", in("pierwszy.txt"), in("pierwszy.txt")}));
        QCOMPARE(entriesOf(dir_->path()), (QStringList{"drugi.txt", "pierwszy.txt"}));
        QCOMPARE(ReadFile(in("pierwszy.txt")), expectedFile(7));
        QCOMPARE(ReadFile(in("drugi.txt")), expectedFile(10));
        QCOMPARE(buttonEffects(), 4);
        QVERIFY(reader_->boxes().isEmpty());
    }

    void failures_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("message");
        QTest::newRow("a folder that does not exist") << "missing/a.txt"
                                                      << "Cannot create file ";
        QTest::newRow("under a regular file") << "plain/a.txt"
                                              << "Cannot create file ";
        QTest::newRow("a folder of that name") << "folder.txt"
                                               << "Cannot create file ";
        QTest::newRow("a write that fails part-way") << "old.txt"
                                                     << "Failed to Save Stream.";
    }
    // Nothing is written and no temporary file stays; an old file keeps its bytes.
    void failures() {
        QFETCH(QString, where);
        QFETCH(QString, message);
        WriteFile(in("plain"), "a regular file");
        QVERIFY(QDir(dir_->path()).mkdir("folder.txt"));
        const QByteArray old = "the old text\r\n";
        WriteFile(in("old.txt"), old);
        const QStringList entries = entriesOf(dir_->path());
        dialog_.answers = {in(where)};
        {
            std::unique_ptr<FileSizeLimit> limit;
            if (message.startsWith("Failed"))
                limit = std::make_unique<FileSizeLimit>(100);
            save(2);
        }
        QCOMPARE(reader_->boxes().size(), 1);
        QCOMPARE(reader_->boxes()[0].title, QStringLiteral("Kwarx #1"));
        QCOMPARE(reader_->boxes()[0].text,
                 message.startsWith("Cannot") ? message + in(where) + "." : message);
        QCOMPARE(entriesOf(dir_->path()), entries);
        QCOMPARE(ReadFile(in("old.txt")), old);
        QCOMPARE(ReadFile(in("plain")), QByteArray("a regular file"));
        QVERIFY(QFileInfo(in("folder.txt")).isDir());
    }

    // A read-only file is not replaced, as the system refuses to open it for writing.
    void aReadOnlyFileIsKept() {
        WriteFile(in("ro.txt"), "kept");
        QFile::setPermissions(in("ro.txt"), QFile::ReadOwner);
        dialog_.answers = {in("ro.txt")};
        save(1);
        QCOMPARE(reader_->boxes().size(), 1);
        QCOMPARE(reader_->boxes()[0].text, "Cannot create file " + in("ro.txt") + ".");
        QCOMPARE(ReadFile(in("ro.txt")), QByteArray("kept"));
        QCOMPARE(entriesOf(dir_->path()), QStringList{"ro.txt"});
        QFile::setPermissions(in("ro.txt"), QFile::ReadOwner | QFile::WriteOwner);
    }

    // The program's own dialog: Qt's, with the filter and name, no question before replacing,
    // and the current directory left where it was.
    void theQtDialog() {
        FORM1->Zapisz->SetChooser(MakeQtSaveFileChooser());
        WriteFile(in("qt.txt"), "old");
        const QString cwd = QDir::currentPath();
        QStringList filters;
        QString offered;
        bool asked = false;
        WhenIdle([&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            filters = dialog->nameFilters();
            offered = dialog->selectedFiles().value(0);
            dialog->selectFile(in("qt"));
            static_cast<QDialog*>(dialog)->accept();
            // A question about replacing the file would be the next modal window.
            WhenIdle([&] {
                if (QWidget* next = QApplication::activeModalWidget()) {
                    asked = true;
                    next->close();
                }
            });
        });
        save(6);
        QCOMPARE(filters, QStringList{"Plik tekstowy (*.txt)"});
        QVERIFY2(offered.endsWith("/kwarx"), qPrintable(offered));
        QVERIFY(!asked);
        QCOMPARE(ReadFile(in("qt.txt")), expectedFile(6));
        QCOMPARE(FORM1->Zapisz->FileName(), in("qt.txt"));
        QCOMPARE(QDir::currentPath(), cwd);
        QVERIFY(reader_->boxes().isEmpty());
    }

    // Names up to the longest the folder takes are saved, over an old file too; a longer one
    // closes the dialog and is refused by the save with its box, not passed over in silence.
    void theQtDialogWithLongNames_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("existing");
        QTest::newRow("250") << 250 << false;
        QTest::newRow("250, over an old file") << 250 << true;
        QTest::newRow("255, over an old file") << 255 << true;
        QTest::newRow("300") << 300 << false;
    }
    void theQtDialogWithLongNames() {
        QFETCH(int, length);
        QFETCH(bool, existing);
        FORM1->Zapisz->SetChooser(MakeQtSaveFileChooser());
        const QString name = QString(length - 4, u'n') + ".txt";
        if (existing)
            WriteFile(in(name), "old");
        bool stayedOpen = false;
        WhenIdle([&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            dialog->selectFile(in(name));
            static_cast<QDialog*>(dialog)->accept();
            if (dialog->isVisible()) {
                stayedOpen = true;
                dialog->reject();
            }
        });
        save(2);
        QVERIFY(!stayedOpen);
        if (length <= 255) {
            QVERIFY(reader_->boxes().isEmpty());
            QCOMPARE(ReadFile(in(name)), expectedFile(2));
            QCOMPARE(entriesOf(dir_->path()), QStringList{name});
        } else {
            QCOMPARE(reader_->boxes().size(), 1);
            QCOMPARE(reader_->boxes()[0].text, "Cannot create file " + in(name) + ".");
            QCOMPARE(entriesOf(dir_->path()), QStringList());
        }
    }
};

QTEST_MAIN(TestSavePageText)
#include "test_save_page_text.moc"
