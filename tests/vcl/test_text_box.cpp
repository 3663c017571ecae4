// The text box as its reader meets it: the text in the box's place and font, its scroll bar
// only when the text is longer than the box, and, once assistive technology reads the program
// (for good: the last test here turns it on), a caret that the keyboard moves.
#include "vcl/TRichEdit.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

class TestTextBox : public QObject {
    Q_OBJECT

private slots:
    // The box's place, font and scroll bar setting are its text's, given before or after the
    // text is first shown.
    void textKeepsTheBoxsPlaceAndFont() {
        QWidget window;
        window.resize(300, 200);
        auto* box = new TRichEdit(&window, QStringLiteral("RichEdit1"));
        box->setGeometry(10, 20, 200, 100);
        QFont font = box->font();
        font.setPixelSize(13);
        box->setFont(font);
        box->SetLines({QStringLiteral("Zażółć gęślą jaźń.")});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QPlainTextEdit* view = box->TextView();
        QCOMPARE(view->parentWidget(), box);
        QVERIFY(view->isVisible());
        QCOMPARE(view->geometry(), box->rect());
        QCOMPARE(view->font(), font);
        QCOMPARE(view->toPlainText(), QStringLiteral("Zażółć gęślą jaźń."));

        box->setGeometry(0, 0, 250, 150);
        font.setItalic(true);
        box->setFont(font);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QCOMPARE(view->geometry(), box->rect());
        QCOMPARE(view->font(), font);
        QCOMPARE(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }

    // The scroll bar stands beside a text longer than the box, be it many paragraphs or one
    // that wraps into many rows, and never beside a text that fits.
    void scrollBarOnlyBesideALongerText_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("many paragraphs") << QStringList(40, QStringLiteral("Wiersz")) << true;
        QTest::newRow("one paragraph of many rows")
            << QStringList{QStringLiteral("słowo ").repeated(300)} << true;
        QTest::newRow("a few paragraphs") << QStringList(3, QStringLiteral("Wiersz")) << false;
        QTest::newRow("nothing") << QStringList() << false;
    }
    void scrollBarOnlyBesideALongerText() {
        QFETCH(QStringList, lines);
        QFETCH(bool, scrolls);
        QWidget window;
        window.resize(300, 200);
        auto* box = new TRichEdit(&window, QStringLiteral("RichEdit1"));
        box->setGeometry(0, 0, 200, 150);
        box->SetLines(lines);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QScrollBar* bar = box->TextView()->verticalScrollBar();
        QCOMPARE(bar->isVisible(), scrolls);
        QCOMPARE(bar->maximum() > 0, scrolls);
        QCOMPARE(box->TextView()->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    }

    // Once a screen reader reads the program, a box takes the focus with Tab: its text is laid
    // out at once, the screen reader's caret is the box's, the arrows move it, Shift selects
    // and Ctrl+C copies, and the box's text surface is focused with the box. (What a screen
    // reader hears of it, the tests under accessibility/ hear through a real one.)
    void keyboardMovesTheCaretOnceAScreenReaderReads() {
        QWidget window;
        window.resize(300, 200);
        auto* before = new QPushButton(QStringLiteral("Przed"), &window);
        auto* box = new TRichEdit(&window, QStringLiteral("RichEdit1"));
        box->setGeometry(0, 30, 200, 100);
        box->SetLines({QStringLiteral("Pierwszy wiersz"), QStringLiteral("Drugi wiersz")});
        QVERIFY(!box->HasCaret());
        QAccessible::setActive(true);
        QVERIFY(box->HasCaret());
        QCOMPARE(box->focusPolicy(), Qt::TabFocus);
        QCOMPARE(box->TextView()->toPlainText(),
                 QStringLiteral("Pierwszy wiersz\nDrugi wiersz")); // never shown, laid out
        QAccessibleTextInterface* text =
            QAccessible::queryAccessibleInterface(box)->textInterface();
        text->setCursorPosition(3);
        QCOMPARE(box->TextView()->textCursor().position(), 3);

        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        QVERIFY(box->hasFocus());
        QVERIFY(box->TextView()->viewport()->hasFocus());
        QTest::keyClick(box, Qt::Key_Home);
        QCOMPARE(text->cursorPosition(), 0);
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(text->cursorPosition(), 16);
        QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
        QCOMPARE(text->cursorPosition(), 28);
        QVERIFY(box->TextView()->textCursor().hasSelection());
        QApplication::clipboard()->clear();
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Drugi wiersz"));
        QCOMPARE(box->Lines(),
                 QStringList({QStringLiteral("Pierwszy wiersz"), QStringLiteral("Drugi wiersz")}));
    }
};

QTEST_MAIN(TestTextBox)
#include "test_text_box.moc"
