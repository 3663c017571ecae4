#include "content/IssueTexts.h"
#include "content/PageCatalogue.h"

#include <QSet>
#include <QTest>

class TestPageCatalogue : public QObject {
    Q_OBJECT
private slots:
    void kindsAndButtons() {
        QMap<PageKind, int> kinds;
        int buttons = 0, on = 0;
        QList<int> photoPages;
        for (int n = 0; n < kPageCount; ++n) {
            const PageEntry& page = kPages[size_t(n)];
            ++kinds[page.kind];
            for (const ActionButton& b : {page.photo, page.save, page.info}) {
                if (b.name) {
                    ++buttons;
                    on += b.on;
                }
            }
            if (page.photo.on)
                photoPages << n;
        }
        QCOMPARE(kinds[PageKind::Article], 27);
        QCOMPARE(kinds[PageKind::Review], 6);
        QCOMPARE(kinds[PageKind::Hacker], 1);
        for (PageKind k : {PageKind::Home, PageKind::Intro, PageKind::Tips, PageKind::Links,
                           PageKind::Announcements})
            QCOMPARE(kinds[k], 1);
        QCOMPARE(buttons, 108);
        QCOMPARE(on, 82);
        QCOMPARE(photoPages, QList<int>({1, 7, 17, 18, 19, 20, 22, 23, 24, 29, 34}));
    }

    void namesAreUnique() {
        QSet<QString> names;
        for (const PageEntry& page : kPages) {
            for (const char* name :
                 {page.photo.name, page.save.name, page.info.name, page.textBox}) {
                if (!name)
                    continue;
                QVERIFY2(!names.contains(name), name);
                names.insert(name);
            }
        }
    }

    void everyTextPageHasItsText() {
        for (int n = 1; n <= 35; ++n)
            QVERIFY2(!PageText(n).isEmpty(), qPrintable(QString::number(n)));
        QCOMPARE(PageText(kHackerPage).size(), 1174);
    }
};

QTEST_GUILESS_MAIN(TestPageCatalogue)
#include "test_page_catalogue.moc"
