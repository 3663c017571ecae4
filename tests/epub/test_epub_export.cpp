// The issue as an EPUB book, made by the real program as a user makes it: valid for
// epubcheck, read back entry by entry against the issue's own tables, and the same bytes at
// every export; a target that cannot be written gives status 1, a message and no file.
#include "../support/TestFiles.h"

#include "content/IssueTexts.h"
#include "content/MenuCatalogue.h"
#include "content/PageCatalogue.h"
#include "platform/JpegDecoder.h"
#include "platform/ProgramLibrary.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <zip.h>

namespace {

struct Export {
    int status = -1;
    QByteArray errors;
};

// The program in `programDir`, through `launcher` where one is given (prlimit and its options).
Export exportTo(const QString& file,
                const QString& programDir = QStringLiteral(KWARX_PROGRAM_DIR "/"),
                const QStringList& launcher = {}) {
    QProcess program;
    const QStringList command = QStringList(launcher) << programDir + QStringLiteral("kwarx")
                                                      << QStringLiteral("--export-epub") << file;
    program.start(command.first(), command.mid(1));
    Export result;
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished(1000);
        return result;
    }
    result.status = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    result.errors = program.readAllStandardError();
    return result;
}

// The entries of a ZIP file, in their order, with whether each is stored uncompressed.
struct Entry {
    QString name;
    QByteArray bytes;
    bool stored;
};
QList<Entry> entriesOf(const QString& file) {
    QList<Entry> entries;
    int code = 0;
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        zip_open(QFile::encodeName(file).constData(), ZIP_RDONLY, &code), zip_discard);
    if (!archive)
        return entries;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive.get(), zip_uint64_t(i), 0, &stat);
        QByteArray bytes(qsizetype(stat.size), '\0');
        zip_file_t* entry = zip_fopen_index(archive.get(), zip_uint64_t(i), 0);
        if (entry) {
            zip_fread(entry, bytes.data(), stat.size);
            zip_fclose(entry);
        }
        entries.append({QString::fromUtf8(stat.name), bytes, stat.comp_method == ZIP_CM_STORE});
    }
    return entries;
}

QByteArray entryNamed(const QList<Entry>& entries, const QString& name) {
    for (const Entry& entry : entries)
        if (entry.name == name)
            return entry.bytes;
    return {};
}

QString unescaped(QString html) {
    return html.replace("&lt;", "<")
        .replace("&gt;", ">")
        .replace("&quot;", "\"")
        .replace("&amp;", "&");
}

QString pageFile(int page) {
    return QStringLiteral("page-%1.xhtml").arg(page, 2, 10, QLatin1Char('0'));
}

} // namespace

class TestEpubExport : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString book_;
    QList<Entry> entries_;

private slots:
    void initTestCase() {
        book_ = dir_.filePath("kwarx1.epub");
        const Export made = exportTo(book_);
        QVERIFY2(made.status == 0, made.errors.constData());
        entries_ = entriesOf(book_);
        QVERIFY(!entries_.isEmpty());
    }

    void epubcheckFindsNothingToReport() {
        // The checker is a Java archive; run it through Java, wherever the system would.
        const QString checker = QStandardPaths::findExecutable(QStringLiteral("epubcheck"));
        QVERIFY2(!checker.isEmpty(), "epubcheck is not installed");
        QProcess check;
        check.setProcessChannelMode(QProcess::MergedChannels);
        check.start(QStringLiteral("java"), {QStringLiteral("-jar"), checker, book_});
        QVERIFY(check.waitForFinished(180000));
        const QByteArray report = check.readAll();
        QVERIFY2(check.exitCode() == 0, report.constData());
        QVERIFY2(report.contains("0 fatals / 0 errors / 0 warnings"), report.constData());
    }

    void theMimetypeComesFirstAndStored() {
        QCOMPARE(entries_.first().name, QStringLiteral("mimetype"));
        QVERIFY(entries_.first().stored);
        QCOMPARE(entries_.first().bytes, QByteArray("application/epub+zip"));
    }

    // The table of contents lists the menu column from the top, each menu with its entries.
    void theNavigationFollowsTheMenuColumn() {
        const QString nav = QString::fromUtf8(entryNamed(entries_, "OEBPS/nav.xhtml"));
        QStringList listed;
        static const QRegularExpression item("<li><(?:a href=\"([^\"]+)\"|span)>([^<]+)<");
        for (auto it = item.globalMatch(nav); it.hasNext();) {
            const auto match = it.next();
            listed << match.captured(2) + " -> " + match.captured(1);
        }
        QStringList expected{"Index -> " + pageFile(0), "Wstęp -> " + pageFile(9)};
        const auto menu = [&](const char* caption, const char* name) {
            expected << QString::fromUtf8(caption) + " -> ";
            for (const MenuEntry& entry : kMenuEntries)
                if (QByteArray(entry.menu) == name)
                    expected << QString::fromUtf8(entry.caption).trimmed() + " -> " +
                                    pageFile(entry.page);
        };
        menu("Artykuły", "Artykuly");
        menu("Recenzje", "Recenzje");
        menu("Internet", "Internet");
        expected << "Hacker -> " + pageFile(2);
        menu("Sprzęt", "Sprzet");
        menu("Kąciki", "Kaciki");
        expected << "Ogłoszenia -> " + pageFile(38) << "Redakcja -> credits.xhtml";
        QCOMPARE(listed, expected);
    }

    // Page 1 reads as its text box: every stored line, in order, none lost or added.
    void aPageHoldsItsStoredText() {
        const QString page = QString::fromUtf8(entryNamed(entries_, "OEBPS/" + pageFile(1)));
        QStringList shown;
        static const QRegularExpression paragraph("<p class=\"text\">(.*?)</p>",
                                                  QRegularExpression::DotMatchesEverythingOption);
        for (auto it = paragraph.globalMatch(page); it.hasNext();)
            for (const QString& line : it.next().captured(1).split("<br/>"))
                shown << unescaped(line);
        QStringList stored;
        for (const QString& line : PageText(1))
            if (!line.trimmed().isEmpty())
                stored << line;
        QCOMPARE(shown, stored);
        QVERIFY(
            page.contains(unescaped(InfoText(1).split(kInfoLineBreak).first()).toHtmlEscaped()));
    }

    // A photo as the viewer decodes it: the picture's own size, at most 256 colours.
    void aPhotoKeepsItsSizeAndPalette() {
        QImage png;
        QVERIFY(png.loadFromData(entryNamed(entries_, "OEBPS/images/photo8.png"), "PNG"));
        const QImage decoded =
            DecodeJpegFile(QStringLiteral(KWARX_PROGRAM_DIR "/PHOTOS/photo8.cdm"));
        QCOMPARE(png.size(), decoded.size());
        QCOMPARE(png.format(), QImage::Format_Indexed8);
        QVERIFY(png.colorCount() <= 256);
    }

    void twoExportsAreTheSameBytes() {
        const QString second = dir_.filePath("again.epub");
        QCOMPARE(exportTo(second).status, 0);
        QCOMPARE(ReadFile(second), ReadFile(book_));
    }

    void anUnwritableTargetGivesStatusOneAndNoFile_data() {
        QTest::addColumn<QString>("target");
        QTest::newRow("under a regular file") << "file.txt/kwarx1.epub";
        QTest::newRow("in a folder that is not there") << "nowhere/kwarx1.epub";
        QTest::newRow("a folder") << "folder";
        // A book larger than the file-size limit: a failed write, not a program ended by the
        // system with half a book left behind.
        QTest::newRow("past the file-size limit") << "kwarx1.epub";
    }
    void anUnwritableTargetGivesStatusOneAndNoFile() {
        QFETCH(QString, target);
        QTemporaryDir dir;
        QFile file(dir.filePath("file.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        const QString path = dir.filePath(target);
        const Export made = exportTo(
            path, QStringLiteral(KWARX_PROGRAM_DIR "/"),
            target == "kwarx1.epub" ? QStringList{"prlimit", "--fsize=1000", "--"} : QStringList());
        QCOMPARE(made.status, 1);
        QVERIFY2(made.errors.contains(QFile::encodeName(path)), made.errors.constData());
        if (target != "folder")
            QVERIFY(!QFile::exists(path));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList({"file.txt", "folder"}));
    }

    // Without a whole zip plugin beside the program there is no book, and the reason is told.
    void aMissingOrDamagedZipPluginGivesStatusOneAndNoFile_data() {
        QTest::addColumn<QString>("damage");
        QTest::newRow("missing") << "missing";
        QTest::newRow("cut in half") << "half";
        QTest::newRow("text") << "text";
    }
    void aMissingOrDamagedZipPluginGivesStatusOneAndNoFile() {
        QFETCH(QString, damage);
        ProgramDirCopy program;
        const QString plugin = ZipLibraryName();
        const QByteArray whole = ReadFile(program.path() + plugin);
        QVERIFY(whole.size() > 4096);
        program.remove(plugin);
        if (damage == "half")
            program.write(plugin, whole.left(whole.size() / 2));
        if (damage == "text")
            program.write(plugin, "To nie jest biblioteka.\n");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kwarx1.epub"));
        const Export made = exportTo(path, program.path());
        QCOMPARE(made.status, 1);
        QVERIFY2(made.errors.contains("zip library cannot be loaded"), made.errors.constData());
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_GUILESS_MAIN(TestEpubExport)
#include "test_epub_export.moc"
