// Popup menu entries show their captions as written: an "&" is a character, not the mark of
// an accelerator letter that a key press would choose.
#include "vcl/Fonts.h"
#include "vcl/TPopupMenu.h"

#include <QKeySequence>
#include <QSignalSpy>
#include <QTest>

class TestPopupMenu : public QObject {
    Q_OBJECT
private slots:
    // A menu is a window of its own, which takes no font from its owner: it shows the system's
    // menu face, not the platform's default.
    void showsTheSystemsMenuFace() {
        QWidget owner;
        owner.setFont(QFont(QStringLiteral("Liberation Serif"), 20));
        TPopupMenu menu(&owner, QStringLiteral("Artykuly"));
        QCOMPARE(menu.font(), MsSansSerifFont());
    }

    void ampersandIsShownNotAnAccelerator_data() {
        QTest::addColumn<QString>("caption");
        QTest::newRow("in the middle") << "Tips & Triks";
        QTest::newRow("before a letter") << "Kelvadon&s Gettysburg ";
        QTest::newRow("two") << "&&";
        QTest::newRow("at the end") << "Humor&";
    }
    void ampersandIsShownNotAnAccelerator() {
        QFETCH(QString, caption);
        QWidget owner;
        TPopupMenu menu(&owner, "Kaciki");
        TMenuItem* item = menu.Add("N18", caption);
        QCOMPARE(item->objectName(), QStringLiteral("N18"));
        QCOMPARE(item->Caption(), caption);
        QVERIFY(QKeySequence::mnemonic(item->text()).isEmpty());
        QVERIFY(item->shortcut().isEmpty());
        QCOMPARE(menu.Items(), QList<TMenuItem*>{item});

        // No letter of the caption chooses the entry.
        QSignalSpy chosen(item, &QAction::triggered);
        menu.popup(QPoint(0, 0));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        for (QChar c : caption)
            if (c.isLetter())
                QTest::keyClick(&menu, c.toLatin1());
        QTest::keyClick(&menu, 's');
        QCOMPARE(chosen.count(), 0);
        menu.close();
    }
};

QTEST_MAIN(TestPopupMenu)
#include "test_popup_menu.moc"
