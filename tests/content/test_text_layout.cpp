// How the texts come out in the reader's own text boxes: a stored line that is a little
// wider than its box wraps into a last row of a word or two, and a page full of those reads as
// fragments. Worst is a sentence that runs on past its stored break with only a number, a unit or
// one short word left on the row before it: "numeru 0-20" over "21 22 Telekomunikacji".
#include "../support/ReaderFixture.h"

#include "content/IssueTexts.h"

#include "vcl/TNotebook.h"
#include "vcl/TRichEdit.h"
#include "windows/Forms.h"
#include "windows/Unit1.h"

#include <QAbstractTextDocumentLayout>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

namespace {

struct Wrapping {
    int lines = 0;     // non-empty stored lines
    int fragments = 0; // of them, those whose last row is shorter than a quarter of the box
    QStringList examples;
};

// Lays the box's text out as the box shows it, line by line.
Wrapping wrappingIn(TRichEdit* box) {
    Wrapping w;
    QTextDocument* document = box->TextView()->document();
    QAbstractTextDocumentLayout* layout = document->documentLayout();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.text().trimmed().isEmpty())
            continue;
        layout->blockBoundingRect(block); // lays the block out if it is not yet
        const QTextLayout* rows = block.layout();
        ++w.lines;
        if (rows->lineCount() < 2)
            continue;
        const QTextLine first = rows->lineAt(0);
        const QTextLine last = rows->lineAt(rows->lineCount() - 1);
        if (last.naturalTextWidth() < first.width() / 4) {
            ++w.fragments;
            if (w.examples.size() < 5)
                w.examples << block.text();
        }
    }
    return w;
}

// A stored break inside a paragraph that leaves a scrap: a row of only a number, a unit or one
// short word with the sentence going on below it ("Jeśli" over "przychodzą odpowiedzi"), or a
// number cut off from what it belongs to, which then heads the next row ("numeru 0-20" over
// "21 22 Telekomunikacji", "magistralą 66" over "MHz.", "W Windows" over "98 okno").
const QRegularExpression kNumber(QStringLiteral("^\\d([\\d.,:/x-]*\\d)?x?$"));
const QRegularExpression kListMark(QStringLiteral("^\\d+[.)]$"));
const QRegularExpression kUnit(
    QStringLiteral(
        "^(KB|MB|GB|Hz|kHz|MHz|GHz|ms|V|W|nm|mm|cm|km|kg|zł|MMX|bit\\w*|bajt\\w*|kilogram\\w*|"
        "rok\\w*|metr\\w*|minut\\w*|sekund\\w*|godzin\\w*)$"),
    QRegularExpression::UseUnicodePropertiesOption);
const QRegularExpression kShortWord(QStringLiteral("^[^\\s\\d]{1,6}$"));
const QRegularExpression kRunsOn(QStringLiteral("^[\\p{Ll}\\d]"));

QString bare(QString token) {
    static const QRegularExpression marks(QStringLiteral("^[(\"]+|[)\",.:;!?]+$"));
    return token.remove(marks);
}

// A row as laid out in the box: its text, and whether it runs across most of the box, as a row
// of running text does (an address or a list is made of short rows).
struct Row {
    QString text;
    bool full = false;
};

Row rowOf(const QTextBlock& block, int index, qreal boxWidth) {
    block.document()->documentLayout()->blockBoundingRect(block); // lays the block out
    const QTextLayout* rows = block.layout();
    const QTextLine line = rows->lineAt(index < 0 ? rows->lineCount() - 1 : index);
    return {block.text().mid(line.textStart(), line.textLength()).trimmed(),
            line.naturalTextWidth() > boxWidth / 2};
}

bool splitsAPhrase(const Row& aboveRow, const Row& belowRow) {
    const QStringList above = aboveRow.text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QStringList below = belowRow.text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (above.isEmpty() || below.isEmpty() || aboveRow.text.contains(QLatin1Char('\t')) ||
        belowRow.text.contains(QLatin1Char('\t')) || kListMark.match(below.first()).hasMatch())
        return false;
    const QString last = above.last();
    const QString first = bare(below.first());
    const bool lastIsNumber = kNumber.match(last).hasMatch(); // "0-20", not "95."
    const bool firstIsNumber = kNumber.match(first).hasMatch();
    if (above.size() == 1 && kRunsOn.match(belowRow.text).hasMatch() &&
        (lastIsNumber || kUnit.match(bare(last)).hasMatch() || kShortWord.match(last).hasMatch()))
        return true; // "Jeśli" over "przychodzą odpowiedzi"
    if (!aboveRow.full)
        return false;
    const bool lastIsName = last.front().isUpper() && !last.back().isPunct(); // "Pentium"
    return (lastIsNumber && (firstIsNumber || kUnit.match(first).hasMatch())) ||
           (lastIsName && firstIsNumber);
}

// The stored breaks inside the box's paragraphs that split a phrase, as "row above | row below".
QStringList splitPhrasesIn(TRichEdit* box) {
    QStringList found;
    const qreal width = box->TextView()->viewport()->width();
    QString introduction; // the stored line above the pair: a ':' there opens a list or address
    for (QTextBlock block = box->TextView()->document()->begin(); block.next().isValid();
         block = block.next()) {
        const QString line = block.text().trimmed();
        const bool listed = introduction.endsWith(QLatin1Char(':'));
        introduction = line;
        if (line.isEmpty() || block.next().text().trimmed().isEmpty())
            continue;
        const Row above = rowOf(block, -1, width), below = rowOf(block.next(), 0, width);
        if (listed && above.text == line)
            continue; // "Nasz adres:" over "Kwarx" over "skrytka pocztowa"
        if (splitsAPhrase(above, below))
            found << QStringLiteral("%1 | %2").arg(above.text.right(40), below.text.left(40));
    }
    return found;
}

} // namespace

class TestTextLayout : public QObject {
    Q_OBJECT
    std::unique_ptr<ReaderFixture> reader_;

    void check(const QString& where, TRichEdit* box) {
        QCoreApplication::processEvents(); // the box shows its scroll bar and wraps to it
        QVERIFY2(box && box->isVisible(), qPrintable(where));
        const Wrapping w = wrappingIn(box);
        QVERIFY2(w.lines > 0, qPrintable(where));
        QVERIFY2(
            w.fragments * 10 <= w.lines,
            qPrintable(QStringLiteral("%1: %2 of %3 lines wrap into a short last row, e.g.\n%4")
                           .arg(where)
                           .arg(w.fragments)
                           .arg(w.lines)
                           .arg(w.examples.join(QChar::LineFeed))));
        const QStringList split = splitPhrasesIn(box);
        QVERIFY2(split.isEmpty(),
                 qPrintable(QStringLiteral("%1: a stored break splits a phrase\n%2")
                                .arg(where, split.join(QChar::LineFeed))));
    }

private slots:
    void initTestCase() {
        reader_ = std::make_unique<ReaderFixture>();
        QVERIFY(reader_->started());
    }
    void cleanupTestCase() { reader_.reset(); }

    // The rule on its own, on rows of running text (full) and on short rows.
    void aStoredBreakSplitsAPhrase_data() {
        QTest::addColumn<QString>("above");
        QTest::addColumn<bool>("full");
        QTest::addColumn<QString>("below");
        QTest::addColumn<bool>("split");
        const auto row = [](const char* name, const char* above, bool full, const char* below,
                            bool split) {
            QTest::newRow(name) << QString::fromUtf8(above) << full << QString::fromUtf8(below)
                                << split;
        };
        row("number over number", "użyjemy numeru 0-20", true, "21 22 Telekomunikacji", true);
        row("number over unit", "z magistralą 66", true, "MHz. Płyta musi", true);
        row("year over its word", "jesienią 1997", true, "roku i od tamtej pory", true);
        row("name over number", "W Windows", true, "98 okno właściwości", true);
        row("word alone, sentence on", "Jeśli", false, "przychodzą odpowiedzi", true);
        row("sentence ends", "z okienka DOS w Windows 95.", true, "W Windows lepiej", false);
        row("list after a name", "JAK GO USUNĄĆ", false, "1. Rozłącz się", false);
        row("number starts a clause", "Obraz ma", true, "256 kolorów", false);
        row("heading over text", "PORADY", false, "- Domy stawiaj", false);
        row("address lines", "skrytka pocztowa 41", false, "76-200 Słupsk", false);
        row("table rows", "21\tFTP", false, "23\tTelnet", false);
    }
    void aStoredBreakSplitsAPhrase() {
        QFETCH(QString, above);
        QFETCH(bool, full);
        QFETCH(QString, below);
        QFETCH(bool, split);
        QCOMPARE(splitsAPhrase({above, full}, {below, true}), split);
    }

    void pageReadsWhole_data() {
        QTest::addColumn<int>("page");
        for (int page = 1; page <= 35; ++page)
            QTest::addRow("page %d", page) << page;
    }
    void pageReadsWhole() {
        QFETCH(int, page);
        FORM1->ShowPage(page);
        check(QStringLiteral("page %1").arg(page), FORM1->Pages[size_t(page)].text);
    }

    void tipReadsWhole_data() {
        QTest::addColumn<int>("tip");
        for (int k = 0; k < kTipCount; ++k)
            QTest::addRow("tip %d", k + 1) << k;
    }
    void tipReadsWhole() {
        QFETCH(int, tip);
        FORM1->ShowPage(kTipsPage);
        FORM1->Tipsy->SetPageIndex(tip);
        check(QStringLiteral("tip %1").arg(tip + 1),
              FORM1->TextBox(QStringLiteral("RichEdit%1").arg(37 + tip)));
    }
};

QTEST_MAIN(TestTextLayout)
#include "test_text_layout.moc"
