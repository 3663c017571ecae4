// How the texts come out in the reader's own text boxes: a stored line that is a little
// wider than its box wraps into a last row of a word or two, and a page full of those reads as
// fragments.

#include "../support/ReaderFixture.h"
#include "vcl/TNotebook.h"
#include "vcl/TRichEdit.h"
#include "windows/Forms.h"
#include "windows/Unit1.h"

#include <QAbstractTextDocumentLayout>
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
    QTextDocument* document = box->document();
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

} // namespace

class TestTextLayout : public QObject {
    Q_OBJECT
    std::unique_ptr<ReaderFixture> reader_;

    void check(const QString& where, TRichEdit* box) {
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
    }

private slots:
    void initTestCase() {
        reader_ = std::make_unique<ReaderFixture>();
        QVERIFY(reader_->started());
    }
    void cleanupTestCase() { reader_.reset(); }

    void noPageWrapsIntoFragments() {
        for (int page = 1; page <= 35; ++page) {
            FORM1->ShowPage(page);
            check(QStringLiteral("page %1").arg(page), FORM1->Pages[size_t(page)].text);
        }
    }

    void noTipWrapsIntoFragments() {
        FORM1->ShowPage(kTipsPage);
        for (int k = 0; k < FORM1->Tipsy->PageCount(); ++k) {
            FORM1->Tipsy->SetPageIndex(k);
            check(QStringLiteral("tip %1").arg(k + 1),
                  FORM1->TextBox(QStringLiteral("RichEdit%1").arg(37 + k)));
        }
    }
};

QTEST_MAIN(TestTextLayout)
#include "test_text_layout.moc"
