#include "content/EpubPackage.h"

#include "content/EpubXhtml.h"
#include "content/IssueTexts.h"

#include <QFileInfo>

namespace {

const QString kIdentifier = QStringLiteral("urn:uuid:6f1c2a7e-1998-4b2e-9d1a-4b7761727831");

// The people of the credits, each with the role the credits give them.
QString contributors() {
    QString metadata;
    int count = 0;
    const auto add = [&](const char* credits, const char* role) {
        for (const QString& person : MiscLines(QString::fromLatin1(credits))) {
            const QString id = QStringLiteral("contributor%1").arg(++count);
            metadata += QStringLiteral("<dc:contributor id=\"%1\">%2</dc:contributor>\n"
                                       "<meta refines=\"#%1\" property=\"role\" "
                                       "scheme=\"marc:relators\">%3</meta>\n")
                            .arg(id, Escaped(person), QLatin1String(role));
        }
    };
    add("credits_writers", "aut");
    add("credits_designer", "art");
    add("credits_coder", "prg");
    return metadata;
}

// What a reader who cannot see or hear may expect of the book.
const QString kAccessibility = QStringLiteral(
    "<meta property=\"schema:accessMode\">textual</meta>\n"
    "<meta property=\"schema:accessMode\">visual</meta>\n"
    "<meta property=\"schema:accessModeSufficient\">textual</meta>\n"
    "<meta property=\"schema:accessibilityFeature\">structuralNavigation</meta>\n"
    "<meta property=\"schema:accessibilityFeature\">tableOfContents</meta>\n"
    "<meta property=\"schema:accessibilityFeature\">readingOrder</meta>\n"
    "<meta property=\"schema:accessibilityFeature\">alternativeText</meta>\n"
    "<meta property=\"schema:accessibilityFeature\">displayTransformability</meta>\n"
    "<meta property=\"schema:accessibilityHazard\">none</meta>\n"
    "<meta property=\"schema:accessibilitySummary\">Wszystkie teksty numeru w kolejności "
    "menu, z nagłówkami działów i rozdziałów oraz spisem treści. Akapity dopasowują się do "
    "szerokości ekranu; listy, tabele i przykłady poleceń zachowują swój układ. Każde zdjęcie "
    "ma opis tekstowy. Książka nie zawiera dźwięku ani ruchomych obrazów.</meta>\n");

} // namespace

QString EpubPackageDocument(const QStringList& order, const QStringList& photos) {
    QString manifest = QStringLiteral(
        "<item id=\"nav\" href=\"nav.xhtml\" media-type=\"application/xhtml+xml\" "
        "properties=\"nav\"/>\n"
        "<item id=\"css\" href=\"kwarx.css\" media-type=\"text/css\"/>\n"
        "<item id=\"cover-image\" href=\"images/cover.png\" media-type=\"image/png\" "
        "properties=\"cover-image\"/>\n"
        "<item id=\"title-image\" href=\"images/title.png\" media-type=\"image/png\"/>\n");
    for (const QString& photo : photos)
        manifest += QStringLiteral("<item id=\"%1\" href=\"%2\" media-type=\"image/png\"/>\n")
                        .arg(QFileInfo(photo).baseName(), photo);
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
               "<dc:creator id=\"group\">Nordvek</dc:creator>\n"
               "%4"
               "<dc:publisher>Nordvek</dc:publisher>\n"
               "<dc:rights>%5</dc:rights>\n"
               "<dc:date>1998-12</dc:date>\n"
               "<meta property=\"dcterms:modified\">1998-12-01T00:00:00Z</meta>\n"
               "<meta name=\"cover\" content=\"cover-image\"/>\n"
               "%6"
               "</metadata>\n<manifest>\n%2</manifest>\n<spine>\n%3</spine>\n</package>\n")
        .arg(kIdentifier, manifest, spine, contributors(),
             Escaped(QStringLiteral("%1. %2.").arg(MiscText(QStringLiteral("copyright_label")),
                                                   MiscText(QStringLiteral("splash_rights")))),
             kAccessibility);
}
