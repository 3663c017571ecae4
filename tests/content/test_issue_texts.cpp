#include "content/IssueTexts.h"
#include "content/PageCatalogue.h"

#include <QStringEncoder>
#include <QTest>
#include <QUrl>
#include <algorithm>

namespace {

bool inCodePage1250(const QString& text) {
    QStringEncoder encoder("windows-1250");
    const QByteArray bytes = encoder.encode(text);
    return !encoder.hasError() && bytes.size() == text.size();
}

// Characters as the reader counts them: every line ended by CR LF.
qsizetype savedSize(const QStringList& lines) {
    qsizetype n = 0;
    for (const QString& line : lines)
        n += line.size() + 2;
    return n;
}

enum class After { Nothing, Source, SourceNoColon, Extra, CardSummary };

struct InfoRow {
    int page;
    const char* title;
    After after;
};

constexpr InfoRow kInfo[] = {
    {1, "Biologiczny procesor", After::Source},
    {3, "Zmiana formatów graficznych", After::Nothing},
    {4, "Solucja do Ace Ventura", After::Nothing},
    {5, "Instrukcja do Emulatora Amigii UAE", After::Nothing},
    {6, "Słowniczek", After::Nothing},
    {7, "Panzer General 2", After::Nothing},
    {8, "Mortal Kombat 4", After::Source},
    {10, "E-mail (poczta elektroniczna)", After::Nothing},
    {11, "HTML dla bardzo początkujących", After::Extra},
    {12, "Słowniczek Internetowy", After::Nothing},
    {13, "Wszystko o Duchach", After::Extra},
    {14, "Instalacja i konfiguracja modemu", After::Nothing},
    {15, "Podłączenie do Internetu dla użytkowników Windows 95", After::Nothing},
    {16, "Podłączenie do Internetu dla użytkowników Windows 98", After::Nothing},
    {17, "Test tunera Fly Video II firmy LifeView", After::CardSummary},
    {18, "PC Program PAD 3D", After::SourceNoColon},
    {19, "Microsoft InteliMouse TrackBall", After::SourceNoColon},
    {20, "Insane Speedway", After::Nothing},
    {21, "Internet z Satelity", After::Nothing},
    {22, "Imperium Galactica", After::Nothing},
    {23, "Kelvadons Gettysburg", After::Nothing},
    {24, "Age of Empires", After::Nothing},
    {25, "Deathmatch Maker", After::Nothing},
    {26, "Wizje życia po śmierci", After::Nothing},
    {27, "Życie na Marsie?", After::Nothing},
    {28, "Sztuczki dla użytkowników Windows 95", After::Nothing},
    {29, "Piekielny trójkąt", After::Nothing},
    {30, "Nowości AMD", After::Source},
    {31, "DVD Atakuje !", After::Source},
    {32, "Obejrzeć film na DVD", After::Source},
    {33, "Optymalizacja Windows", After::Source},
    {34, "Krążek drugiej generacji", After::Source},
    {35, "Humor", After::Nothing},
    {36, "Cool Tips", After::Nothing},
    {37, "Linki do stron WWW", After::Nothing},
};

} // namespace

class TestIssueTexts : public QObject {
    Q_OBJECT
private slots:
    void everyTextIsPresentAndInTheCodePage() {
        QList<QStringList> texts;
        for (int page = 1; page <= 35; ++page)
            texts << PageText(page);
        for (int k = 0; k < kTipCount; ++k)
            texts << TipText(k);
        qsizetype total = 0;
        for (const QStringList& lines : texts) {
            QVERIFY(!lines.isEmpty());
            total += savedSize(lines);
            for (const QString& line : lines) {
                QVERIFY2(inCodePage1250(line), qPrintable(line));
                QVERIFY2(line.size() <= 170, qPrintable(line));
            }
        }
        QVERIFY2(total > 271000 && total < 331000, qPrintable(QString::number(total)));

        QCOMPARE(PageText(kHackerPage).size(), 1174);
        const qsizetype hacker = savedSize(PageText(kHackerPage));
        QVERIFY2(hacker > 55000 && hacker < 63000, qPrintable(QString::number(hacker)));
        const qsizetype satellite = savedSize(PageText(21));
        QVERIFY2(satellite > 2000 && satellite < 2700, qPrintable(QString::number(satellite)));

        const QString longest = [] {
            QString l;
            for (int page = 1; page <= 35; ++page)
                for (const QString& line : PageText(page))
                    if (line.size() > l.size())
                        l = line;
            return l;
        }();
        QVERIFY(longest.size() >= 150);
    }

    void smallTextsAreInTheCodePage() {
        for (const char* name :
             {"banner", "credits_writers", "credits_designer", "credits_coder", "address",
              "splash_copyright", "splash_rights", "copyright_label"}) {
            const QStringList lines = MiscLines(name);
            QVERIFY2(!lines.isEmpty(), name);
            for (const QString& line : lines)
                QVERIFY2(inCodePage1250(line) && !line.isEmpty(), name);
        }
        QCOMPARE(MiscLines("credits_writers").size(), 3);
        QCOMPARE(MiscLines("banner").size(), 1);
        QVERIFY(MiscText("banner").contains("Nordvek"));
    }

    void infoTexts() {
        for (const InfoRow& row : kInfo) {
            const QString text = InfoText(row.page);
            QVERIFY2(inCodePage1250(text), qPrintable(text));
            QVERIFY(!text.endsWith(kInfoLineBreak));
            const QStringList lines = text.split(kInfoLineBreak);
            const QString page = QString::number(row.page);
            QCOMPARE(lines.value(0), QStringLiteral("\"%1\"").arg(QString::fromUtf8(row.title)));
            QCOMPARE(lines.value(1), QString());
            QVERIFY2(lines.value(2).startsWith(QStringLiteral("Przygotował: ")), qPrintable(page));
            const QString author = lines.value(2).mid(13);
            QCOMPARE(author == QStringLiteral("---"), row.page == 5 || row.page == 36);
            QVERIFY(!author.isEmpty());
            switch (row.after) {
            case After::Nothing:
                QCOMPARE(lines.size(), 3);
                break;
            case After::Source:
                QCOMPARE(lines.size(), 4);
                QVERIFY(lines[3].startsWith(QStringLiteral("Na podstawie: ")));
                break;
            case After::SourceNoColon:
                QCOMPARE(lines.size(), 4);
                QVERIFY(lines[3].startsWith(QStringLiteral("Na podstawie ")));
                QVERIFY(!lines[3].startsWith(QStringLiteral("Na podstawie:")));
                break;
            case After::Extra:
                QCOMPARE(lines.size(), 4);
                QVERIFY(!lines[3].isEmpty());
                break;
            case After::CardSummary: {
                QCOMPARE(lines.size(), 3 + 1 + 17);
                const QStringList card = lines.mid(4);
                QCOMPARE(lines[3], QString());
                QCOMPARE(card[0], QStringLiteral("INFORMACJE O KARCIE"));
                for (int i = 1; i <= 4; ++i)
                    QVERIFY(!card[i].isEmpty());
                QCOMPARE(card[5], QString());
                for (int i = 6; i <= 10; ++i)
                    QVERIFY(card[i].startsWith(QStringLiteral("+ ")));
                for (int i = 11; i <= 13; ++i)
                    QVERIFY(card[i].startsWith(QStringLiteral("-- ")));
                QCOMPARE(card[14], QString());
                QVERIFY(!card[15].isEmpty());
                QVERIFY(QUrl(card[16], QUrl::StrictMode).isValid() && card[16].startsWith("http"));
                break;
            }
            }
        }
        const QStringList disclaimer = InfoText(kHackerPage).split(kInfoLineBreak);
        QCOMPARE(disclaimer.size(), 4);
        QVERIFY(!disclaimer[0].startsWith(QLatin1Char('"')));
        for (const QString& line : disclaimer)
            QVERIFY(!line.isEmpty() && !line.startsWith(QStringLiteral("Przygotował")));
    }

    void tips() {
        int shortest = 1000, longest = 0;
        for (int k = 0; k < kTipCount; ++k) {
            const QStringList lines = TipText(k);
            shortest = std::min(shortest, int(lines.size()));
            longest = std::max(longest, int(lines.size()));
            for (const QString& line : lines) {
                QVERIFY2(!line.contains(QLatin1Char('\t')), qPrintable(line));
                // Columns lined up with spaces fall apart in the box's proportional face: a
                // code and its effect share one line, "code – effect". An indent is fine.
                QVERIFY2(!line.trimmed().contains(QStringLiteral("  ")), qPrintable(line));
            }
        }
        QVERIFY(shortest >= 2);
        QVERIFY(longest <= 93);
        QVERIFY(TipText(kTipCount).isEmpty());
    }

    void tunerCardAgreesWithItsArticleOnTheRemote() {
        const QString article = PageText(17).join(QLatin1Char(' '));
        const QStringList card = InfoText(17).split(kInfoLineBreak);
        const auto mentionsRemote = [&](const QString& prefix) {
            return std::any_of(card.begin(), card.end(), [&](const QString& line) {
                return line.startsWith(prefix) && line.contains(QStringLiteral("pilot"));
            });
        };
        const bool articleLacksRemote = article.contains(QStringLiteral("brak pilota"));
        QVERIFY(article.contains(QStringLiteral("pilot")));
        QCOMPARE(mentionsRemote(QStringLiteral("-- ")), articleLacksRemote);
        QVERIFY(!(articleLacksRemote && mentionsRemote(QStringLiteral("+ "))));
    }

    void links() {
        const QList<Link> links = Links();
        QCOMPARE(links.size(), 25);
        for (const Link& link : links) {
            QVERIFY(!link.caption.trimmed().isEmpty());
            const QUrl url(link.target, QUrl::StrictMode);
            QVERIFY2(url.isValid() && (url.scheme() == "http" || url.scheme() == "https") &&
                         !url.host().isEmpty(),
                     qPrintable(link.target));
            QVERIFY(inCodePage1250(link.caption));
        }
    }

    void introShape() {
        const QStringList intro = PageText(kIntroPage);
        QCOMPARE(intro.size(), 20);
        for (int i = 0; i < 20; ++i)
            QCOMPARE(intro[i].isEmpty(), i == 12 || i == 15);
    }
};

QTEST_GUILESS_MAIN(TestIssueTexts)
#include "test_issue_texts.moc"
