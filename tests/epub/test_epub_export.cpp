// The issue as an EPUB book, made by the real program as a user makes it: valid for
// epubcheck, open to readers who cannot see for Ace by DAISY (both real checkers of e-books),
// reflowing in a real browser at a phone's width, read back entry by entry against the issue's
// own tables, and the same bytes at every export and in every time zone; a target that cannot
// be written gives status 1, a message and no file.
#include "../support/TestFiles.h"

#include "content/IssueTexts.h"
#include "content/MenuCatalogue.h"
#include "content/PageCatalogue.h"
#include "platform/JpegDecoder.h"
#include "platform/ProgramLibrary.h"

#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <memory>
#include <optional>
#include <unistd.h>
#include <zip.h>

namespace {

struct Export {
    int status = -1;
    QByteArray errors;
};

// The program in `programDir`, through `launcher` where one is given (prlimit and its options),
// in the time zone `zone` where one is given ("" for none set).
Export exportTo(const QString& file,
                const QString& programDir = QStringLiteral(KWARX_PROGRAM_DIR "/"),
                const QStringList& launcher = {},
                const std::optional<QString>& zone = std::nullopt) {
    QProcess program;
    if (zone) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (zone->isEmpty())
            env.remove(QStringLiteral("TZ"));
        else
            env.insert(QStringLiteral("TZ"), *zone);
        program.setProcessEnvironment(env);
    }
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

// The words of a document's body as a reader reads them, each element apart from the next.
QStringList wordsOf(const QByteArray& xhtml) {
    QXmlStreamReader reader(xhtml);
    QString text;
    bool inBody = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() || reader.isEndElement()) {
            inBody = inBody || reader.name() == u"body";
            text += QLatin1Char(' ');
        } else if (inBody && reader.isCharacters()) {
            text += reader.text();
        }
    }
    if (reader.hasError())
        return {QStringLiteral("not well-formed: ") + reader.errorString()};
    return text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
}

// Whether `words` holds every one of `stored`, in their order, with anything between them.
bool holdsInOrder(const QStringList& words, const QStringList& stored, QString& missing) {
    qsizetype at = 0;
    for (const QString& word : stored) {
        while (at < words.size() && words[at] != word)
            ++at;
        if (at == words.size()) {
            missing = word;
            return false;
        }
        ++at;
    }
    return true;
}

QStringList storedWords(const QStringList& lines) {
    return lines.join(QLatin1Char(' ')).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
}

// Unpacks the book into `folder`, as a reading system sees its files.
bool unpack(const QList<Entry>& entries, const QString& folder) {
    for (const Entry& entry : entries) {
        const QString path = folder + QLatin1Char('/') + entry.name;
        QFile file(path);
        if (!QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly) ||
            file.write(entry.bytes) != entry.bytes.size())
            return false;
    }
    return true;
}

QString pageFile(int page) {
    return QStringLiteral("page-%1.xhtml").arg(page, 2, 10, QLatin1Char('0'));
}

// A phone's screen, in CSS pixels.
constexpr int kPhoneWidth = 360;

// A document as chromium lays it out at a phone's width: the width of the body and of its
// content, and the body's text as the browser renders it, line by line.
struct LaidOut {
    int contentWidth = -1;
    int bodyWidth = -1;
    QStringList lines;
    QString error;
};
LaidOut layOutAtPhoneWidth(const QString& document) {
    LaidOut result;
    const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (chromium.isEmpty()) {
        result.error = QStringLiteral("chromium is not installed");
        return result;
    }
    // The browser writes what it laid out into a copy of the document, beside it so that its
    // style and pictures are found. Headless windows are at least 500 pixels wide: the
    // document holds itself to the phone's width.
    const QFileInfo original(document);
    const QString copy = original.path() + "/laid-out-" + original.fileName();
    QByteArray xhtml = ReadFile(document);
    xhtml.replace("</body>",
                  "<script>\n//<![CDATA[\n"
                  "document.documentElement.style.width = '" +
                      QByteArray::number(kPhoneWidth) +
                      "px';\n"
                      "const t = document.body.innerText;\n"
                      "const w = document.body.scrollWidth + ' ' + document.body.clientWidth;\n"
                      "const p = document.createElementNS('http://www.w3.org/1999/xhtml', 'pre');\n"
                      "p.id = 'laid-out'; p.setAttribute('data-width', w); p.textContent = t;\n"
                      "document.body.appendChild(p);\n//]]>\n</script>\n</body>");
    QFile file(copy);
    if (!file.open(QIODevice::WriteOnly) || file.write(xhtml) != xhtml.size()) {
        result.error = copy + ": " + file.errorString();
        return result;
    }
    file.close();
    QTemporaryDir profile;
    QStringList arguments{"--headless",
                          "--disable-gpu",
                          "--window-size=360,2000",
                          "--user-data-dir=" + profile.path(),
                          "--dump-dom",
                          QUrl::fromLocalFile(copy).toString()};
    if (::geteuid() == 0)
        arguments.prepend("--no-sandbox"); // chromium refuses to run as root in its sandbox
    QProcess browser;
    browser.start(chromium, arguments);
    if (!browser.waitForFinished(120000)) {
        browser.kill();
        browser.waitForFinished(1000);
        result.error = QStringLiteral("chromium did not finish");
        return result;
    }
    static const QRegularExpression laidOut(
        "<pre id=\"laid-out\" data-width=\"(\\d+) (\\d+)\">(.*)</pre>",
        QRegularExpression::DotMatchesEverythingOption);
    const auto match = laidOut.match(QString::fromUtf8(browser.readAllStandardOutput()));
    if (!match.hasMatch()) {
        result.error = QString::fromLocal8Bit(browser.readAllStandardError());
        return result;
    }
    result.contentWidth = match.captured(1).toInt();
    result.bodyWidth = match.captured(2).toInt();
    QXmlStreamReader text("<t>" + match.captured(3) + "</t>");
    text.readNextStartElement();
    result.lines = text.readElementText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return result;
}
} // namespace

class TestEpubExport : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString book_;
    QList<Entry> entries_;
    QTemporaryDir unpacked_; // the book's files, as a reading system sees them

private slots:
    void initTestCase() {
        book_ = dir_.filePath("kwarx1.epub");
        const Export made = exportTo(book_);
        QVERIFY2(made.status == 0, made.errors.constData());
        entries_ = entriesOf(book_);
        QVERIFY(!entries_.isEmpty());
        QVERIFY(unpack(entries_, unpacked_.path()));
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
            if (!match.captured(1).contains('#')) // a tip or a chapter inside a page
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

    // Every word of every text box, the tips' and the information's, is in its page, in order.
    void everyStoredWordIsInItsPage() {
        for (int page = 1; page < kPageCount; ++page) {
            QStringList stored = storedWords(page == kTipsPage ? QStringList() : PageText(page));
            if (page == kTipsPage)
                for (int tip = 0; tip < kTipCount; ++tip)
                    stored << storedWords(TipText(tip));
            stored << storedWords(InfoText(page).split(kInfoLineBreak));
            const QStringList words = wordsOf(entryNamed(entries_, "OEBPS/" + pageFile(page)));
            QString missing;
            QVERIFY2(holdsInOrder(words, stored, missing),
                     qPrintable(QStringLiteral("page %1 lacks \"%2\"").arg(page).arg(missing)));
        }
    }

    // The tips are sections of their chapter and the hacker guide's chapters are its parts, in
    // the table of contents too.
    void theTipsAndChaptersAreInTheNavigation() {
        const QString nav = QString::fromUtf8(entryNamed(entries_, "OEBPS/nav.xhtml"));
        const QStringList games = TipGames();
        for (int tip = 0; tip < kTipCount; ++tip) {
            const QString target = pageFile(kTipsPage) + "#tip-" + QString::number(tip + 1);
            QVERIFY2(nav.contains("<a href=\"" + target + "\">" + games[tip].toHtmlEscaped() + "<"),
                     qPrintable(target));
            QVERIFY(entryNamed(entries_, "OEBPS/" + pageFile(kTipsPage))
                        .contains(QStringLiteral("<section id=\"tip-%1\">").arg(tip + 1).toUtf8()));
        }
        static const QRegularExpression chapter(
            QStringLiteral("<a href=\"%1#(h\\d+)\">(\\d+)\\. ").arg(pageFile(kHackerPage)));
        const QByteArray guide = entryNamed(entries_, "OEBPS/" + pageFile(kHackerPage));
        int chapters = 0;
        for (auto it = chapter.globalMatch(nav); it.hasNext(); ++chapters) {
            const auto match = it.next();
            QCOMPARE(match.captured(2).toInt(), chapters + 1);
            QVERIFY(guide.contains("<h2 id=\"" + match.captured(1).toUtf8() + "\">"));
        }
        QCOMPARE(chapters, 11);
    }

    // The book names its makers and rights; its cover is a cover, not the home page's banner;
    // a photo's alternative text is not its caption said twice.
    void theBookSaysWhoMadeItAndShowsACover() {
        const QByteArray package = entryNamed(entries_, "OEBPS/content.opf");
        QVERIFY(package.contains("<dc:creator id=\"group\">Nordvek</dc:creator>"));
        QVERIFY(package.contains("<dc:rights>Copyright (C) 1998 Nordvek. Prawa zastrzeżone."));
        QVERIFY(package.contains("href=\"images/cover.png\" media-type=\"image/png\" "
                                 "properties=\"cover-image\""));
        QImage cover;
        QVERIFY(cover.loadFromData(entryNamed(entries_, "OEBPS/images/cover.png"), "PNG"));
        QVERIFY2(cover.height() * 10 >= cover.width() * 13 && cover.width() >= 600,
                 "the cover has no book's proportions");
        static const QRegularExpression figure(
            QStringLiteral("<img [^>]*alt=\"([^\"]*)\"/>\\s*<figcaption>([^<]*)<"));
        int figures = 0;
        for (int page = 0; page < kPageCount; ++page)
            for (auto it = figure.globalMatch(
                     QString::fromUtf8(entryNamed(entries_, "OEBPS/" + pageFile(page))));
                 it.hasNext(); ++figures) {
                const auto match = it.next();
                QVERIFY(!match.captured(1).isEmpty());
                QVERIFY2(match.captured(1) != match.captured(2), qPrintable(match.captured(1)));
            }
        QCOMPARE(figures, 11);
    }

    // Ace by DAISY, run on the system's chromium: no violation it rates critical, serious or
    // moderate.
    void aceFindsNoAccessibilityViolation() {
        const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
        QVERIFY2(!chromium.isEmpty(), "chromium is not installed");
        QTemporaryDir out;
        QProcess ace;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PUPPETEER_EXECUTABLE_PATH"), chromium);
        env.insert(QStringLiteral("PUPPETEER_SKIP_DOWNLOAD"), QStringLiteral("1"));
        ace.setProcessEnvironment(env);
        ace.setProcessChannelMode(QProcess::MergedChannels);
        ace.start(QStringLiteral("node"),
                  {QStringLiteral(KWARX_ACE), QStringLiteral("--silent"), QStringLiteral("--force"),
                   QStringLiteral("--outdir"), out.path(), book_});
        QVERIFY(ace.waitForFinished(300000));
        const QByteArray log = ace.readAll();
        QVERIFY2(ace.exitStatus() == QProcess::NormalExit && ace.exitCode() == 0, log.constData());
        const QJsonObject report =
            QJsonDocument::fromJson(ReadFile(out.filePath("report.json"))).object();
        QVERIFY2(!report.isEmpty(), log.constData());
        QStringList violations;
        for (const QJsonValue& document : report.value("assertions").toArray())
            for (const QJsonValue& found : document.toObject().value("assertions").toArray()) {
                const QJsonObject test = found.toObject().value("earl:test").toObject();
                const QString impact = test.value("earl:impact").toString();
                if (impact != QLatin1String("minor"))
                    violations << impact + ": " + test.value("dct:title").toString() + " in " +
                                      document.toObject()
                                          .value("earl:testSubject")
                                          .toObject()
                                          .value("url")
                                          .toString();
            }
        QVERIFY2(violations.isEmpty(), qPrintable(violations.join('\n')));
        QCOMPARE(report.value("earl:result").toObject().value("earl:outcome").toString(),
                 QStringLiteral("pass"));
    }

    // Page 1 in chromium at a phone's width: its text as the browser lays it out has a line
    // break only where a sentence, a heading or an item ends.
    void pageOneHasNoLineBreakInsideASentence() {
        const LaidOut page = layOutAtPhoneWidth(unpacked_.filePath("OEBPS/" + pageFile(1)));
        QVERIFY2(page.error.isEmpty(), qPrintable(page.error));
        QVERIFY(page.lines.size() > 10);
        QStringList broken;
        for (qsizetype i = 1; i < page.lines.size(); ++i) {
            const QString above = page.lines[i - 1].trimmed();
            const QString below = page.lines[i].trimmed();
            if (!above.isEmpty() && !below.isEmpty() && below.front().isLower() &&
                !QStringView(u".!?:;").contains(above.back()))
                broken << above + " / " + below;
        }
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join('\n')));
    }

    // No document is wider than the phone's screen: long words, tables and code wrap too.
    void everyDocumentFitsAPhonesWidth_data() {
        QTest::addColumn<QString>("document");
        for (const Entry& entry : entries_)
            if (entry.name.endsWith(QLatin1String(".xhtml")))
                QTest::newRow(qPrintable(entry.name)) << entry.name;
    }
    void everyDocumentFitsAPhonesWidth() {
        QFETCH(QString, document);
        const LaidOut laidOut = layOutAtPhoneWidth(unpacked_.filePath(document));
        QVERIFY2(laidOut.error.isEmpty(), qPrintable(laidOut.error));
        QVERIFY2(laidOut.contentWidth <= laidOut.bodyWidth && laidOut.bodyWidth <= kPhoneWidth,
                 qPrintable(QStringLiteral("%1 pixels of content in a body of %2")
                                .arg(laidOut.contentWidth)
                                .arg(laidOut.bodyWidth)));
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

    // The entries' times are stored as the same DOS date whatever the zone of the run.
    void theSameBytesInEveryTimeZone_data() {
        QTest::addColumn<QString>("zone");
        QTest::newRow("TZ unset") << "";
        QTest::newRow("UTC") << "UTC";
        QTest::newRow("Europe/Warsaw") << "Europe/Warsaw";
        QTest::newRow("Pacific/Kiritimati") << "Pacific/Kiritimati";
    }
    void theSameBytesInEveryTimeZone() {
        QFETCH(QString, zone);
        const QString book = dir_.filePath("zone.epub");
        QCOMPARE(exportTo(book, QStringLiteral(KWARX_PROGRAM_DIR "/"), {}, zone).status, 0);
        QCOMPARE(QCryptographicHash::hash(ReadFile(book), QCryptographicHash::Sha256).toHex(),
                 QCryptographicHash::hash(ReadFile(book_), QCryptographicHash::Sha256).toHex());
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
