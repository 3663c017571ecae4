#include "content/EpubBook.h"

#include "content/ArticleActions.h"
#include "content/AssetTable.h"
#include "content/EpubCover.h"
#include "content/EpubPackage.h"
#include "content/EpubXhtml.h"
#include "content/HomeOverview.h"
#include "content/IssueTexts.h"
#include "content/MenuCatalogue.h"
#include "content/PageCatalogue.h"
#include "content/ReflowedText.h"

#include <QBuffer>
#include <QUrl>
#include <optional>

namespace {

const QString kCredits = QStringLiteral("credits.xhtml");

// The intro tells of the reader program's save button and F2 key; a note of the book's own,
// below the intro's text as it stands, says what of the program the book leaves out.
const QString kBookNote = QStringLiteral(
    "<aside class=\"note\" role=\"note\">\n"
    "<p>Od wydania elektronicznego: ta książka zawiera wszystkie teksty, zdjęcia i linki "
    "numeru, ale nie ma w niej muzyki, dźwięków ani okna ustawień. Przycisk „Zapisz” i "
    "klawisz F2, o których mowa wyżej, działają tylko w programie Kwarx #1.</p>\n</aside>\n");

// The menu column from the top: a page of its own, a menu, or the credits.
struct ColumnButton {
    const char* caption;
    std::optional<int> page;
    const char* menu;
};
const ColumnButton kColumn[] = {
    {"Index", kHomePage, nullptr},
    {"Wstęp", kIntroPage, nullptr},
    {"Artykuły", {}, "Artykuly"},
    {"Recenzje", {}, "Recenzje"},
    {"Internet", {}, "Internet"},
    {"Hacker", kHackerPage, nullptr},
    {"Sprzęt", {}, "Sprzet"},
    {"Kąciki", {}, "Kaciki"},
    {"Ogłoszenia", kAnnouncementsPage, nullptr},
    {"Redakcja", {}, nullptr},
};

QString pageFile(int page) {
    return QStringLiteral("page-%1.xhtml").arg(page, 2, 10, QLatin1Char('0'));
}

QString photoFile(int photo) {
    return QStringLiteral("images/photo%1.png").arg(photo);
}

QString titleOf(int page) {
    const PageEntry& entry = kPages[size_t(page)];
    if (page == kHomePage)
        return QStringLiteral("Kwarx #1");
    if (page == kAnnouncementsPage)
        return QStringLiteral("Ogłoszenia");
    return QString::fromUtf8(entry.title).trimmed();
}

// The lines of the information box, one credit to a line.
QString infoLines(const QStringList& lines) {
    QStringList escapedLines;
    for (const QString& line : lines)
        if (!line.trimmed().isEmpty())
            escapedLines << Escaped(line.trimmed());
    return QStringLiteral("<p class=\"info\">%1</p>\n").arg(escapedLines.join("<br/>\n"));
}

// A stored text without its own title line, if it has one, which is returned in `title`.
QList<TextBlock> untitled(const QStringList& stored, QString& title) {
    QList<TextBlock> blocks = ReflowedText(stored);
    if (!blocks.isEmpty() && blocks.first().kind == TextBlock::Kind::Title)
        title = blocks.takeFirst().lines.value(0);
    return blocks;
}

// The chapters of a text whose headings are numbered, as the entries of the navigation.
QList<std::pair<QString, QString>> chaptersOf(int page) {
    QString title;
    const QList<TextBlock> blocks = untitled(PageText(page), title);
    QList<std::pair<QString, QString>> chapters;
    int headings = 0;
    bool numbered = false;
    for (const TextBlock& block : blocks) {
        if (block.kind == TextBlock::Kind::Subheading)
            numbered = true;
        if (block.kind == TextBlock::Kind::Heading || block.kind == TextBlock::Kind::Subheading)
            ++headings;
        if (block.kind == TextBlock::Kind::Heading)
            chapters.append({HeadingId(QString(), headings), block.lines.value(0)});
    }
    return numbered ? chapters : QList<std::pair<QString, QString>>();
}

QString infoCard(int page) {
    const QString info = InfoText(page);
    if (info.isEmpty())
        return {};
    return QStringLiteral("<aside class=\"info\" epub:type=\"sidebar\">\n<h2>Informacje</h2>\n") +
           infoLines(info.split(kInfoLineBreak)) + "</aside>\n";
}

QString photoFigure(int page) {
    const int photo = PhotoOfPage(page);
    if (photo == 0)
        return {};
    const QString description = PhotoDescription(photo);
    // The picture's own alternative text is short: the caption below it describes it.
    return QStringLiteral("<figure>\n<img src=\"%1\" alt=\"%2\"/>\n<figcaption>%3</figcaption>\n"
                          "</figure>\n")
        .arg(photoFile(photo), Escaped(QStringLiteral("Zdjęcie do tekstu „%1”").arg(titleOf(page))),
             Escaped(description));
}

QString homeBody() {
    QString body = QStringLiteral("<h1>Kwarx #1</h1>\n"
                                  "<img class=\"title\" src=\"images/title.png\" "
                                  "alt=\"Kwarx #1: winieta tytułowa\"/>\n"
                                  "<nav epub:type=\"toc\" role=\"doc-toc\" id=\"overview\">\n"
                                  "<h2>Przegląd zawartości numeru:</h2>\n");
    for (const OverviewSection& section : kOverviewSections) {
        QString tag = QString::fromUtf8(section.tag).trimmed();
        tag.remove(QStringLiteral(" >"));
        body += QStringLiteral("<h3>%1</h3>\n<ol>\n").arg(Escaped(tag));
        for (int row = section.firstRow; row < section.firstRow + section.titleCount; ++row) {
            const OverviewTitle& title = kOverviewTitles[size_t(row)][size_t(section.column)];
            body +=
                QStringLiteral("<li><a href=\"%1\">%2</a></li>\n")
                    .arg(pageFile(title.page), Escaped(QString::fromUtf8(title.title).trimmed()));
        }
        body += QStringLiteral("</ol>\n");
    }
    return body + QStringLiteral("</nav>\n");
}

QString tipsBody() {
    QString body = QStringLiteral("<h1>Cool Tips</h1>\n");
    const QStringList games = TipGames();
    for (int k = 0; k < kTipCount; ++k) {
        QString title = games.value(k);
        const QList<TextBlock> blocks = untitled(TipText(k), title);
        const QString id = QStringLiteral("tip-%1").arg(k + 1);
        body += QStringLiteral("<section id=\"%1\">\n<h2>%2</h2>\n%3</section>\n")
                    .arg(id, Escaped(title), BlocksXhtml(blocks, 2, id + QLatin1Char('-')));
    }
    return body + infoCard(kTipsPage);
}

QString linksBody() {
    QString body = QStringLiteral("<h1>Linki do stron WWW</h1>\n<ul class=\"links\">\n");
    for (const Link& link : Links()) {
        const QString target = link.target.trimmed().isEmpty() ? link.caption : link.target;
        const QString href = QUrl::fromUserInput(target.trimmed()).toString(QUrl::FullyEncoded);
        body += QStringLiteral("<li><a href=\"%1\">%2</a></li>\n")
                    .arg(Escaped(href), Escaped(link.caption));
    }
    return body + QStringLiteral("</ul>\n") + infoCard(kLinksPage);
}

QString pageBody(int page) {
    switch (kPages[size_t(page)].kind) {
    case PageKind::Home:
        return homeBody();
    case PageKind::Tips:
        return tipsBody();
    case PageKind::Links:
        return linksBody();
    case PageKind::Announcements:
        return QStringLiteral("<h1>Ogłoszenia</h1>\n<p>Na tej stronie możesz umieścić darmową "
                              "reklamę lub swój banner</p>\n");
    case PageKind::Intro:
        return QStringLiteral("<h1>Wstęp</h1>\n<div class=\"intro\">\n") +
               BlocksXhtml(ReflowedText(PageText(page)), 1, QString()) +
               QStringLiteral("</div>\n") + kBookNote;
    case PageKind::Article:
    case PageKind::Review:
    case PageKind::Hacker:
        break;
    }
    QString title = titleOf(page);
    const QList<TextBlock> blocks = untitled(PageText(page), title);
    return QStringLiteral("<h1>%1</h1>\n").arg(Escaped(title)) + photoFigure(page) +
           BlocksXhtml(blocks, 1, QString()) + infoCard(page);
}

QString creditsBody() {
    QString body = QStringLiteral("<h1>Redakcja</h1>\n<dl class=\"credits\">\n");
    const auto role = [&](const char* name, const QStringList& people) {
        body += QStringLiteral("<dt>%1</dt>\n").arg(Escaped(QString::fromUtf8(name)));
        for (const QString& person : people)
            body += QStringLiteral("<dd>%1</dd>\n").arg(Escaped(person));
    };
    role("TEXT WRITERZY:", MiscLines(QStringLiteral("credits_writers")));
    role("OPRACOWANIE GRAFICZNE:", MiscLines(QStringLiteral("credits_designer")));
    role("KODER:", MiscLines(QStringLiteral("credits_coder")));
    role("nasz adres:", MiscLines(QStringLiteral("address")));
    return body + QStringLiteral("</dl>\n");
}

// The entries of one menu, in its order.
QList<const MenuEntry*> entriesOf(const char* menu) {
    QList<const MenuEntry*> entries;
    for (const MenuEntry& entry : kMenuEntries)
        if (QByteArray(entry.menu) == menu)
            entries << &entry;
    std::sort(entries.begin(), entries.end(),
              [](const MenuEntry* a, const MenuEntry* b) { return a->order < b->order; });
    return entries;
}

// Every document of the reading order, as the menu column lists it.
QStringList readingOrder() {
    QStringList order{QStringLiteral("cover.xhtml")};
    for (const ColumnButton& button : kColumn) {
        if (button.page)
            order << pageFile(*button.page);
        else if (button.menu)
            for (const MenuEntry* entry : entriesOf(button.menu))
                order << pageFile(entry->page);
        else
            order << kCredits;
    }
    return order;
}

// One page in the navigation, with the tips or the chapters of its text below it.
QString navigationEntry(int page, const QString& caption) {
    QStringList below;
    if (page == kTipsPage) {
        const QStringList games = TipGames();
        for (int k = 0; k < kTipCount; ++k)
            below << QStringLiteral("<li><a href=\"%1#tip-%2\">%3</a></li>\n")
                         .arg(pageFile(page))
                         .arg(k + 1)
                         .arg(Escaped(games.value(k)));
    }
    for (const auto& [id, title] : chaptersOf(page))
        below << QStringLiteral("<li><a href=\"%1#%2\">%3</a></li>\n")
                     .arg(pageFile(page), id, Escaped(title));
    QString entry = QStringLiteral("<li><a href=\"%1\">%2</a>").arg(pageFile(page), caption);
    if (!below.isEmpty())
        entry += QStringLiteral("\n<ol>\n%1</ol>\n").arg(below.join(QString()));
    return entry + QStringLiteral("</li>\n");
}

QString navigation() {
    QString list;
    for (const ColumnButton& button : kColumn) {
        const QString caption = Escaped(QString::fromUtf8(button.caption));
        if (button.page) {
            list += navigationEntry(*button.page, caption);
        } else if (button.menu) {
            list += QStringLiteral("<li><span>%1</span>\n<ol>\n").arg(caption);
            for (const MenuEntry* entry : entriesOf(button.menu))
                list += navigationEntry(entry->page,
                                        Escaped(QString::fromUtf8(entry->caption).trimmed()));
            list += QStringLiteral("</ol>\n</li>\n");
        } else {
            list += QStringLiteral("<li><a href=\"%1\">%2</a></li>\n").arg(kCredits, caption);
        }
    }
    return XhtmlDocument(QStringLiteral("Spis treści"),
                         QStringLiteral("<nav epub:type=\"toc\" role=\"doc-toc\" id=\"toc\">\n"
                                        "<h1>Spis treści</h1>\n"
                                        "<ol>\n%1</ol>\n</nav>\n")
                             .arg(list));
}

QByteArray png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Paragraphs flow at any width; only lists, tables and code keep their lines.
const char kStyle[] =
    "body { font-family: sans-serif; overflow-wrap: break-word; }\n"
    "div.intro { font-style: italic; }\n"
    "ul.lines { list-style: none; padding-left: 0; }\n"
    "ul.lines li { padding-left: 1.5em; text-indent: -1.5em; }\n"
    "table { border-collapse: collapse; margin: 0.5em 0; }\n"
    "th, td { text-align: left; vertical-align: top; padding: 0.1em 0.8em 0.1em 0; }\n"
    "pre { white-space: pre-wrap; font-family: monospace; }\n"
    "aside.info { border-top: 1px solid #808080; margin-top: 2em; }\n"
    "aside.note { border: 1px solid #808080; padding: 0 0.5em; font-size: 0.9em; }\n"
    "nav ol { list-style: none; }\n"
    "figure { text-align: center; margin: 1em 0; }\n"
    "figure img, img.title, img.cover { max-width: 100%; }\n"
    "section.cover { text-align: center; }\n"
    "dl.credits dt { font-weight: bold; margin-top: 1em; }\n";

} // namespace

QList<EpubFile> EpubBookFiles(const PictureDecoder& decode) {
    QList<EpubFile> files;
    const auto add = [&files](const QString& name, const QByteArray& bytes, bool stored = false) {
        files.append({name, bytes, stored});
    };
    add(QStringLiteral("mimetype"), "application/epub+zip", true);
    add(QStringLiteral("META-INF/container.xml"),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<container version=\"1.0\" xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\">\n"
        "<rootfiles>\n<rootfile full-path=\"OEBPS/content.opf\" "
        "media-type=\"application/oebps-package+xml\"/>\n</rootfiles>\n</container>\n");

    const QStringList order = readingOrder();
    QList<int> photos;
    for (int page = 0; page < kPageCount; ++page)
        if (PhotoOfPage(page))
            photos << PhotoOfPage(page);
    std::sort(photos.begin(), photos.end());
    QStringList photoFiles;
    for (int photo : photos)
        photoFiles << photoFile(photo);
    add(QStringLiteral("OEBPS/content.opf"), EpubPackageDocument(order, photoFiles).toUtf8());
    add(QStringLiteral("OEBPS/nav.xhtml"), navigation().toUtf8());
    add(QStringLiteral("OEBPS/kwarx.css"), kStyle);
    add(QStringLiteral("OEBPS/images/cover.png"), png(EpubCover(decode)), true);
    add(QStringLiteral("OEBPS/images/title.png"), png(decode(AssetFile(Asset::HomePicture1))),
        true);
    for (int photo : photos)
        add(QStringLiteral("OEBPS/") + photoFile(photo), png(decode(AssetFile(PhotoAsset(photo)))),
            true);
    add(QStringLiteral("OEBPS/cover.xhtml"),
        XhtmlDocument(QStringLiteral("Kwarx #1"),
                      QStringLiteral("<section class=\"cover\" epub:type=\"cover\">\n"
                                     "<img class=\"cover\" src=\"images/cover.png\" "
                                     "alt=\"Okładka: Kwarx #1, magazyn komputerowy grupy "
                                     "Nordvek, numer 1, grudzień 1998\"/>\n</section>\n"))
            .toUtf8());
    for (int page = 0; page < kPageCount; ++page)
        add(QStringLiteral("OEBPS/") + pageFile(page),
            XhtmlDocument(titleOf(page), pageBody(page)).toUtf8());
    add(QStringLiteral("OEBPS/") + kCredits,
        XhtmlDocument(QStringLiteral("Redakcja"), creditsBody()).toUtf8());
    return files;
}
