#include "content/EpubBook.h"

#include "content/ArticleActions.h"
#include "content/AssetTable.h"
#include "content/HomeOverview.h"
#include "content/IssueTexts.h"
#include "content/MenuCatalogue.h"
#include "content/PageCatalogue.h"

#include <QBuffer>
#include <QUrl>
#include <optional>

namespace {

const QString kIdentifier = QStringLiteral("urn:uuid:6f1c2a7e-1998-4b2e-9d1a-4b7761727831");
const QString kCredits = QStringLiteral("credits.xhtml");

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

QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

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

QString document(const QString& title, const QString& body) {
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<!DOCTYPE html>\n"
               "<html xmlns=\"http://www.w3.org/1999/xhtml\" "
               "xmlns:epub=\"http://www.idpf.org/2007/ops\" lang=\"pl\" xml:lang=\"pl\">\n"
               "<head>\n<meta charset=\"utf-8\"/>\n<title>%1</title>\n"
               "<link rel=\"stylesheet\" type=\"text/css\" href=\"kwarx.css\"/>\n"
               "</head>\n<body>\n%2</body>\n</html>\n")
        .arg(escaped(title), body);
}

// Stored lines as the text box shows them: lines in a row are one paragraph with line
// breaks, an empty line starts the next paragraph; blanks kept as they stand.
QString paragraphs(const QStringList& lines, const QString& cssClass) {
    QString html;
    QStringList group;
    const auto flush = [&] {
        if (group.isEmpty())
            return;
        QStringList escapedLines;
        for (const QString& line : group)
            escapedLines << escaped(line);
        html +=
            QStringLiteral("<p class=\"%1\">%2</p>\n").arg(cssClass, escapedLines.join("<br/>"));
        group.clear();
    };
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty())
            flush();
        else
            group << line;
    }
    flush();
    return html;
}

QString infoCard(int page) {
    const QString info = InfoText(page);
    if (info.isEmpty())
        return {};
    return QStringLiteral("<aside class=\"info\" epub:type=\"sidebar\">\n<h2>Informacje</h2>\n") +
           paragraphs(info.split(kInfoLineBreak), QStringLiteral("info")) + "</aside>\n";
}

QString photoFigure(int page) {
    const int photo = PhotoOfPage(page);
    if (photo == 0)
        return {};
    const QString description = PhotoDescription(photo);
    return QStringLiteral("<figure>\n<img src=\"%1\" alt=\"%2\"/>\n<figcaption>%2</figcaption>\n"
                          "</figure>\n")
        .arg(photoFile(photo), escaped(description));
}

QString homeBody() {
    QString body = QStringLiteral("<h1>Kwarx #1</h1>\n"
                                  "<img class=\"title\" src=\"images/title.png\" "
                                  "alt=\"Kwarx #1: winieta tytułowa\"/>\n"
                                  "<nav epub:type=\"toc\" id=\"overview\">\n"
                                  "<h2>Przegląd zawartości numeru:</h2>\n");
    for (const OverviewSection& section : kOverviewSections) {
        QString tag = QString::fromUtf8(section.tag).trimmed();
        tag.remove(QStringLiteral(" >"));
        body += QStringLiteral("<h3>%1</h3>\n<ol>\n").arg(escaped(tag));
        for (int row = section.firstRow; row < section.firstRow + section.titleCount; ++row) {
            const OverviewTitle& title = kOverviewTitles[size_t(row)][size_t(section.column)];
            body +=
                QStringLiteral("<li><a href=\"%1\">%2</a></li>\n")
                    .arg(pageFile(title.page), escaped(QString::fromUtf8(title.title).trimmed()));
        }
        body += QStringLiteral("</ol>\n");
    }
    return body + QStringLiteral("</nav>\n");
}

QString tipsBody() {
    QString body = QStringLiteral("<h1>Cool Tips</h1>\n");
    const QStringList games = TipGames();
    for (int k = 0; k < kTipCount; ++k)
        body += QStringLiteral("<section id=\"tip-%1\">\n<h2>%2</h2>\n%3</section>\n")
                    .arg(k + 1)
                    .arg(escaped(games.value(k)), paragraphs(TipText(k), QStringLiteral("text")));
    return body + infoCard(kTipsPage);
}

QString linksBody() {
    QString body = QStringLiteral("<h1>Linki do stron WWW</h1>\n<ul class=\"links\">\n");
    for (const Link& link : Links()) {
        const QString target = link.target.trimmed().isEmpty() ? link.caption : link.target;
        const QString href = QUrl::fromUserInput(target.trimmed()).toString(QUrl::FullyEncoded);
        body += QStringLiteral("<li><a href=\"%1\">%2</a></li>\n")
                    .arg(escaped(href), escaped(link.caption));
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
        return QStringLiteral("<h1>Wstęp</h1>\n") +
               paragraphs(PageText(page), QStringLiteral("text intro"));
    case PageKind::Article:
    case PageKind::Review:
    case PageKind::Hacker:
        break;
    }
    return QStringLiteral("<h1>%1</h1>\n").arg(escaped(titleOf(page))) + photoFigure(page) +
           paragraphs(PageText(page), QStringLiteral("text")) + infoCard(page);
}

QString creditsBody() {
    QString body = QStringLiteral("<h1>Redakcja</h1>\n<dl class=\"credits\">\n");
    const auto role = [&](const char* name, const QStringList& people) {
        body += QStringLiteral("<dt>%1</dt>\n").arg(escaped(QString::fromUtf8(name)));
        for (const QString& person : people)
            body += QStringLiteral("<dd>%1</dd>\n").arg(escaped(person));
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

QString navigation() {
    QString list;
    for (const ColumnButton& button : kColumn) {
        const QString caption = escaped(QString::fromUtf8(button.caption));
        if (button.page) {
            list += QStringLiteral("<li><a href=\"%1\">%2</a></li>\n")
                        .arg(pageFile(*button.page), caption);
        } else if (button.menu) {
            list += QStringLiteral("<li><span>%1</span>\n<ol>\n").arg(caption);
            for (const MenuEntry* entry : entriesOf(button.menu))
                list += QStringLiteral("<li><a href=\"%1\">%2</a></li>\n")
                            .arg(pageFile(entry->page),
                                 escaped(QString::fromUtf8(entry->caption).trimmed()));
            list += QStringLiteral("</ol>\n</li>\n");
        } else {
            list += QStringLiteral("<li><a href=\"%1\">%2</a></li>\n").arg(kCredits, caption);
        }
    }
    return document(QStringLiteral("Spis treści"),
                    QStringLiteral("<nav epub:type=\"toc\" id=\"toc\">\n<h1>Spis treści</h1>\n"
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

QString packageDocument(const QStringList& order, const QList<int>& photos) {
    QString manifest = QStringLiteral(
        "<item id=\"nav\" href=\"nav.xhtml\" media-type=\"application/xhtml+xml\" "
        "properties=\"nav\"/>\n"
        "<item id=\"css\" href=\"kwarx.css\" media-type=\"text/css\"/>\n"
        "<item id=\"cover-image\" href=\"images/title.png\" media-type=\"image/png\" "
        "properties=\"cover-image\"/>\n");
    for (int photo : photos)
        manifest += QStringLiteral("<item id=\"photo%1\" href=\"%2\" media-type=\"image/png\"/>\n")
                        .arg(photo)
                        .arg(photoFile(photo));
    QString spine;
    for (const QString& file : order) {
        const QString id = QString(file).remove(QStringLiteral(".xhtml"));
        manifest +=
            QStringLiteral("<item id=\"%1\" href=\"%2\" media-type=\"application/xhtml+xml\"/>\n")
                .arg(id, file);
        spine += QStringLiteral("<itemref idref=\"%1\"/>\n").arg(id);
    }
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\" "
               "unique-identifier=\"book-id\" xml:lang=\"pl\">\n"
               "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
               "<dc:identifier id=\"book-id\">%1</dc:identifier>\n"
               "<dc:title>Kwarx #1</dc:title>\n"
               "<dc:language>pl</dc:language>\n"
               "<dc:publisher>Nordvek</dc:publisher>\n"
               "<dc:date>1998-12</dc:date>\n"
               "<meta property=\"dcterms:modified\">1998-12-01T00:00:00Z</meta>\n"
               "<meta name=\"cover\" content=\"cover-image\"/>\n"
               "</metadata>\n<manifest>\n%2</manifest>\n<spine>\n%3</spine>\n</package>\n")
        .arg(kIdentifier, manifest, spine);
}

const char kStyle[] = "body { font-family: sans-serif; }\n"
                      "p.text, p.info { white-space: pre-wrap; }\n"
                      "p.intro { font-style: italic; }\n"
                      "aside.info { border-top: 1px solid #808080; margin-top: 2em; }\n"
                      "figure { text-align: center; }\n"
                      "figure img, img.title { max-width: 100%; }\n"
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
    add(QStringLiteral("OEBPS/content.opf"), packageDocument(order, photos).toUtf8());
    add(QStringLiteral("OEBPS/nav.xhtml"), navigation().toUtf8());
    add(QStringLiteral("OEBPS/kwarx.css"), kStyle);
    add(QStringLiteral("OEBPS/images/title.png"), png(decode(AssetFile(Asset::HomePicture1))),
        true);
    for (int photo : photos)
        add(QStringLiteral("OEBPS/") + photoFile(photo), png(decode(AssetFile(PhotoAsset(photo)))),
            true);
    add(QStringLiteral("OEBPS/cover.xhtml"),
        document(QStringLiteral("Kwarx #1"),
                 QStringLiteral("<section epub:type=\"cover\">\n<img class=\"title\" "
                                "src=\"images/title.png\" alt=\"Kwarx #1: winieta tytułowa\"/>\n"
                                "</section>\n"))
            .toUtf8());
    for (int page = 0; page < kPageCount; ++page)
        add(QStringLiteral("OEBPS/") + pageFile(page),
            document(titleOf(page), pageBody(page)).toUtf8());
    add(QStringLiteral("OEBPS/") + kCredits,
        document(QStringLiteral("Redakcja"), creditsBody()).toUtf8());
    return files;
}
