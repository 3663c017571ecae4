// How a stored text reads in a book that reflows it: small texts that show each kind of line
// the issue has, then every one of the issue's 55 texts, where no paragraph may keep a stored
// line break inside a sentence and no word may be lost or added.
#include "content/IssueTexts.h"
#include "content/ReflowedText.h"

#include <QTest>

using Kind = TextBlock::Kind;

namespace {

QString wide(const QString& start) {
    // A line as long as the box's prose lines, which the box wrapped.
    return start + QString(QStringLiteral(" i dalej")).repeated(11);
}

// Blocks written as "Kind: line | line".
QStringList described(const QList<TextBlock>& blocks) {
    static const char* const names[] = {"Title", "Heading", "Subheading", "Paragraph",
                                        "List",  "Table",   "Code"};
    QStringList out;
    for (const TextBlock& block : blocks)
        out << QString::fromLatin1(names[int(block.kind)]) + ": " + block.lines.join(" | ");
    return out;
}

bool endsClause(const QString& line) {
    return !line.isEmpty() && QStringView(u".!?:;)\"”…").contains(line.back());
}

QStringList words(const QStringList& lines) {
    return lines.join(QLatin1Char(' ')).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
}

// Every text of the issue: the 35 page texts, then the 20 tips.
QList<std::pair<QString, QStringList>> issueTexts() {
    QList<std::pair<QString, QStringList>> texts;
    for (int page = 1; page <= 35; ++page)
        texts.append({QStringLiteral("page %1").arg(page), PageText(page)});
    for (int tip = 0; tip < kTipCount; ++tip)
        texts.append({QStringLiteral("tip %1").arg(tip + 1), TipText(tip)});
    return texts;
}

} // namespace

class TestReflowedText : public QObject {
    Q_OBJECT

private slots:
    void eachKindOfLineReadsAsItMeans_data() {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("read");
        const QString a = wide("Pierwsze zdanie");
        QTest::newRow("wrapped prose is one paragraph")
            << QStringList{a, "to koniec akapitu."}
            << QStringList{"Paragraph: " + a + " to koniec akapitu."};
        QTest::newRow("an empty line starts the next paragraph")
            << QStringList{"Jeden.", "", "Drugi."}
            << QStringList{"Paragraph: Jeden.", "Paragraph: Drugi."};
        QTest::newRow("a line wrapped early by hand joins the full line below")
            << QStringList{"Jeśli", wide("przychodzą odpowiedzi")}
            << QStringList{"Paragraph: Jeśli " + wide("przychodzą odpowiedzi")};
        QTest::newRow("an address after a colon keeps its lines")
            << QStringList{"Nasz adres:", "Kwarx", "skrytka pocztowa 00", "00-000 Nibylandia"}
            << QStringList{"Paragraph: Nasz adres: | Kwarx | skrytka pocztowa 00 | "
                           "00-000 Nibylandia"};
        QTest::newRow("a sentence goes on after a colon")
            << QStringList{wide("Wyjścia") + " są dwa:", "pierwsze i drugie."}
            << QStringList{"Paragraph: " + wide("Wyjścia") + " są dwa:" + " pierwsze i drugie."};
        QTest::newRow("a command after a colon keeps its line")
            << QStringList{wide("Wpisz") + " w oknie DOS:", "attrib -h c:\\msdos.sys",
                           "Potem dalej."}
            << QStringList{"Paragraph: " + wide("Wpisz") +
                           " w oknie DOS:" + " | attrib -h c:\\msdos.sys | Potem dalej."};
        QTest::newRow("a dash that goes on with a sentence")
            << QStringList{wide("Wczytaj poziom") + " (patrz niżej)", "- czasem to pomaga."}
            << QStringList{"Paragraph: " + wide("Wczytaj poziom") +
                           " (patrz niżej) - czasem to pomaga."};
        QTest::newRow("a list after its lead, items with hanging indents")
            << QStringList{"Prawdziwy hacker:", "- chce wiedzieć, jak coś", "  działa,",
                           "- dzieli się wiedzą."}
            << QStringList{"Paragraph: Prawdziwy hacker:",
                           "List: - chce wiedzieć, jak coś działa, | - dzieli się wiedzą."};
        QTest::newRow("numbered steps and a line after them")
            << QStringList{"1. Załóż katalog.", "2. Skopiuj plik", "    kick.rom.",
                           "Jeśli tak - gratulacje!"}
            << QStringList{"List: 1. Załóż katalog. | 2. Skopiuj plik kick.rom.",
                           "Paragraph: Jeśli tak - gratulacje!"};
        QTest::newRow("a cheat-code list keeps a code to a line")
            << QStringList{"mpgun1 – nóż", "mpgun2 – rewolwer", "mpgun3 – obrzyn"}
            << QStringList{"List: mpgun1 – nóż | mpgun2 – rewolwer | mpgun3 – obrzyn"};
        QTest::newRow("glossary terms with their definitions wrapped below")
            << QStringList{"AGP - nowe, szybkie złącze", "  dla kart graficznych.",
                           "Bajt - osiem bitów."}
            << QStringList{"List: AGP - nowe, szybkie złącze dla kart graficznych. | "
                           "Bajt - osiem bitów."};
        QTest::newRow("a dash early in a line of prose is no term")
            << QStringList{wide("Po pierwsze - grafika."), "A dalej nic."}
            << QStringList{"Paragraph: " + wide("Po pierwsze - grafika.") + " A dalej nic."};
        QTest::newRow("pros and cons, and a checklist")
            << QStringList{"+ wygoda", "- cena", "", "[ ] hasła", "[ ] kopie"}
            << QStringList{"List: + wygoda | - cena", "List: [ ] hasła | [ ] kopie"};
        QTest::newRow("a table aligned with tabs after its lead")
            << QStringList{"Oznaczenia:", "HP\twysoki cios", "LP\tniski cios"}
            << QStringList{"Paragraph: Oznaczenia:", "Table: HP\twysoki cios | LP\tniski cios"};
        QTest::newRow("markup after a colon, its element over several lines")
            << QStringList{"Oto strona:", "<BODY>", "Cześć!", "</BODY>", "I tyle."}
            << QStringList{"Paragraph: Oto strona:", "Code: <BODY> | Cześć! | </BODY>",
                           "Paragraph: I tyle."};
        QTest::newRow("markup that a sentence wrapped onto is prose")
            << QStringList{wide("Przyda się WIDTH, np."),
                           "<TABLE WIDTH=\"100%\"> na całą szerokość."}
            << QStringList{"Paragraph: " + wide("Przyda się WIDTH, np.") +
                           " <TABLE WIDTH=\"100%\"> na całą szerokość."};
        QTest::newRow("a listing aligned with blanks")
            << QStringList{"-rw-r--r--  1 jan  users  2048  list.txt"}
            << QStringList{"Code: -rw-r--r--  1 jan  users  2048  list.txt"};
        QTest::newRow("the title, numbered chapters and their sections")
            << QStringList{"PORADNIK",
                           "czyli wstęp.",
                           "",
                           "SPIS",
                           "1. Raz",
                           "",
                           "1. SŁOWO",
                           "",
                           "HACKER (czyli kto)",
                           "Słowo.",
                           "",
                           "2. HISTORIA"}
            << QStringList{"Title: PORADNIK",   "Paragraph: czyli wstęp.",
                           "Heading: SPIS",     "List: 1. Raz",
                           "Heading: 1. SŁOWO", "Subheading: HACKER (czyli kto)",
                           "Paragraph: Słowo.", "Heading: 2. HISTORIA"};
        QTest::newRow("capitals with a code in them are no heading")
            << QStringList{"Tekst.", "", "BIGBUCKS – kredyty", "ALLTRAX – trasy"}
            << QStringList{"Paragraph: Tekst.", "List: BIGBUCKS – kredyty | ALLTRAX – trasy"};
    }
    void eachKindOfLineReadsAsItMeans() {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, read);
        // The texts' own wrap width comes from their long lines: give each case some.
        QStringList text = stored;
        for (int i = 0; i < 10; ++i)
            text << "" << wide("Wypełniacz.");
        QStringList got = described(ReflowedText(text));
        got.resize(read.size());
        QCOMPARE(got, read);
    }

    // Where a paragraph keeps a line break, the line above ends a clause or the line below
    // starts as a new one would: never a break in the middle of a running sentence. The one
    // exception is no sentence: the lines of the intro's address.
    void noTextKeepsABreakInsideASentence() {
        QStringList found;
        for (const auto& [name, stored] : issueTexts())
            for (const TextBlock& block : ReflowedText(stored)) {
                if (block.kind != Kind::Paragraph)
                    continue;
                for (qsizetype i = 1; i < block.lines.size(); ++i)
                    if (!endsClause(block.lines[i - 1]) && block.lines[i].front().isLower())
                        found << name + ": " + block.lines[i - 1] + " / " + block.lines[i];
            }
        QCOMPARE(found, QStringList{"page 9: Kwarx / skrytka pocztowa 41"});
    }

    // A full line that runs on, mid-sentence, into the next is one the box wrapped (unless the
    // next is an entry of its own, a code and what it does): the book joins the two, whatever
    // block they are in.
    void noTextKeepsALineTheBoxWrapped() {
        static const QRegularExpression entry(QStringLiteral("^\\S+( \\S+)? – "));
        QStringList found;
        for (const auto& [name, stored] : issueTexts()) {
            QList<qsizetype> lengths;
            for (const QString& line : stored)
                if (!line.trimmed().isEmpty())
                    lengths << line.size();
            std::sort(lengths.begin(), lengths.end());
            const qsizetype full = lengths[lengths.size() * 9 / 10] * 8 / 10;
            QStringList read;
            for (const TextBlock& block : ReflowedText(stored))
                read << block.lines;
            const QString all = read.join(QLatin1Char('\n'));
            for (qsizetype i = 0; i + 1 < stored.size(); ++i) {
                const QString& line = stored[i];
                const QString& next = stored[i + 1];
                if (line.size() < full || endsClause(line.trimmed()) || line.contains('\t') ||
                    next.isEmpty() || next.front().isSpace() || !next.front().isLower() ||
                    entry.match(next).hasMatch())
                    continue;
                if (!all.contains(line.trimmed() + ' ' + next.trimmed()))
                    found << name + ": " + line + " / " + next;
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    void everyTextKeepsEveryWordInOrder() {
        for (const auto& [name, stored] : issueTexts()) {
            QStringList read;
            for (const TextBlock& block : ReflowedText(stored))
                read << block.lines;
            QVERIFY2(words(read.replaceInStrings("\t", " ")) == words(stored), qPrintable(name));
        }
    }

    // The hacker guide: its own title, 11 numbered chapters and their sections.
    void theHackerGuideHasItsChapters() {
        QStringList chapters;
        int sections = 0;
        for (const TextBlock& block : ReflowedText(PageText(2))) {
            if (block.kind == Kind::Heading && block.lines.first().front().isDigit())
                chapters << block.lines.first();
            sections += block.kind == Kind::Subheading;
        }
        QCOMPARE(chapters.size(), 11);
        QCOMPARE(chapters.first(), QStringLiteral("1. SŁOWO OD AUTORA"));
        QCOMPARE(chapters.last(), QStringLiteral("11. NA POŻEGNANIE"));
        QVERIFY(sections > 40);
    }
};

QTEST_GUILESS_MAIN(TestReflowedText)
#include "test_reflowed_text.moc"
