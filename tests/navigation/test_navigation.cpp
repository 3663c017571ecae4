// The section buttons and their drop-down menus driven through the real widgets: which page
// each one shows, which effects it requests in which order, and how the menus open and close.
#include "NavigationFixture.h"

#include "vcl/TNotebook.h"
#include "vcl/TPopupMenu.h"
#include "vcl/TRichEdit.h"
#include "windows/Unit5.h"

#include <QKeySequence>
#include <QScrollBar>
#include <QSet>
#include <QWindow>

namespace {

// One way to a page, as the reader sees it: a button, and for a menu button the entry chosen
// in its menu. Menu entries are listed in their menu's order.
struct Way {
    const char* button;
    const char* entry; // caption as shown; null for a direct button
    const char* name;  // the entry's component name
    int page;
    int effect;
};

// clang-format off
const Way kWays[] = {
    {"Index", nullptr, nullptr, 0, 3},
    {"Wstęp", nullptr, nullptr, 9, 3},
    {"Artykuły", "Instrukcja do emulatora Amigii UAE", "InstrukcjadoEmulatoraAmigii1", 5, 2},
    {"Artykuły", "E-mail (poczta elektroniczna)", "OmeczuAngliaFrancja1", 10, 2},
    {"Artykuły", "Zmiana formatów graficznych", "SolucjadoTombRaidera31", 3, 2},
    {"Artykuły", "Solucja do Ace Ventura", "SolucjadoAceVentura1", 4, 2},
    {"Artykuły", "Mortal Kombat 4", "MortalKombat42", 8, 2},
    {"Artykuły", "Wizje życia po śmierci - NDE", "N11", 26, 2},
    {"Artykuły", "Życie na Marsie?", "N21", 27, 2},
    {"Artykuły", "Sztuczki dla użytkowników Windows 95", "N31", 28, 2},
    {"Artykuły", "Piekielny trójkąt", "N41", 29, 2},
    {"Artykuły", "Obejrzeć film na DVD", "N51", 32, 2},
    {"Artykuły", "Optymalizacja Windows", "N61", 33, 2},
    {"Artykuły", "Krążek drugiej generacji", "N71", 34, 2},
    {"Artykuły", "Biologiczny procesor", "N81", 1, 2},
    {"Recenzje", "Panzer General 2", "PanzerGeneral21", 7, 2},
    {"Recenzje", "Insane Speedway", "N12", 20, 2},
    {"Recenzje", "Imperium Galactica", "N22", 22, 2},
    {"Recenzje", "Kelvadon's Gettysburg ", "N32", 23, 2},
    {"Recenzje", "Age of Empires", "N42", 24, 2},
    {"Recenzje", "Deathmatch Maker ", "N52", 25, 2},
    {"Internet", "HTML dla bardzo początkujących", "gfds1", 11, 3},
    {"Internet", "Instalacja i konfiguracja modemu", "N13", 14, 2},
    {"Internet", "Internet z Satelity", "InternetzSatelity1", 21, 2},
    {"Internet", "Podłączenie do Internetu w Windows 95", "N14", 15, 2},
    {"Internet", "Podłączenie do Internetu w Windows 98", "N15", 16, 2},
    {"Internet", "Słowniczek Internetowy", "N16", 12, 2},
    {"Internet", "Linki do stron WWW", "Linki1", 37, 2},
    {"Hacker", nullptr, nullptr, 2, 2},
    {"Sprzęt", "Test tunera Fly Video II firmy LifeView ", "N111", 17, 2},
    {"Sprzęt", "PC Program PAD 3D", "N23", 18, 2},
    {"Sprzęt", "Microsoft InteliMouse TrackBall ", "N33", 19, 2},
    {"Sprzęt", "Nowości AMD", "N43", 30, 2},
    {"Sprzęt", "DVD Atakuje !", "N53", 31, 2},
    {"Kąciki", "Wszystko o Duchach", "Sowniczek1", 13, 3},
    {"Kąciki", "Humor", "N18", 35, 2},
    {"Kąciki", "Cool Tips", "CoolTips1", 36, 2},
    {"Kąciki", "Słowniczek", "N110", 6, 2},
    {"Ogłoszenia", nullptr, nullptr, 38, 2},
};
// clang-format on

TToolbarButton97* buttonCaptioned(const QString& caption) {
    for (TToolbarButton97* b : FORM1->SectionButtons)
        if (b->text() == caption)
            return b;
    return nullptr;
}

TMenuItem* itemCaptioned(QMenu* menu, const QString& caption) {
    for (QAction* a : menu->actions())
        if (auto* item = qobject_cast<TMenuItem*>(a); item && item->Caption() == caption)
            return item;
    return nullptr;
}

// Clicks the entry in the open menu as the mouse does.
void choose(QMenu* menu, QAction* item) {
    const QPoint at = menu->actionGeometry(item).center();
    QTest::mouseMove(menu, at);
    QTest::mouseClick(menu, Qt::LeftButton, {}, at);
}

// Takes the way: a click on a direct button, or a press on a menu button and a click on the
// entry. Empty when it went as it should, else what went wrong.
QString take(const Way& way) {
    TToolbarButton97* button = buttonCaptioned(QString::fromUtf8(way.button));
    if (!button)
        return QStringLiteral("no button");
    if (!way.entry) {
        QTest::mouseClick(button, Qt::LeftButton);
        return {};
    }
    QString problem;
    PressMenuButton(button, [&](QMenu* open) {
        TMenuItem* item = open ? itemCaptioned(open, QString::fromUtf8(way.entry)) : nullptr;
        if (!item) {
            problem = open ? QStringLiteral("no such entry") : QStringLiteral("no menu");
            if (open)
                open->close();
            return;
        }
        choose(open, item);
    });
    if (problem.isEmpty() && QApplication::activePopupWidget())
        problem = QStringLiteral("the menu stayed open");
    return problem;
}

QPoint inWindow(QWidget* w, QPoint at) {
    return w->mapTo(w->window(), at);
}

} // namespace

class TestNavigation : public QObject {
    Q_OBJECT
private slots:
    void everyPageByOneWayWithItsEffects() {
        NavigationFixture f;
        QSet<int> reached;
        for (const Way& way : kWays) {
            const QString row =
                QString::fromUtf8(way.button) + " / " + QString::fromUtf8(way.entry);
            QVERIFY2(!reached.contains(way.page), qPrintable(row));
            reached.insert(way.page);

            // From another page: the click's effect, then the page change's.
            FORM1->ShowPage(way.page == 0 ? 5 : 0);
            f.sound().clear();
            QString problem = take(way);
            QVERIFY2(problem.isEmpty(), qPrintable(row + ": " + problem));
            QCOMPARE(FORM1->STRONY->PageIndex(), way.page);
            QVERIFY(FORM1->STRONY->Page(way.page)->isVisible());
            QCOMPARE(f.sound().files(), f.effects({way.effect, 1}));

            // From the page itself: the click's effect alone.
            f.sound().clear();
            problem = take(way);
            QVERIFY2(problem.isEmpty(), qPrintable(row + ": " + problem));
            QCOMPARE(FORM1->STRONY->PageIndex(), way.page);
            QCOMPARE(f.sound().files(), f.effects({way.effect}));
        }
        // Every page but the credits window, which is no page.
        QCOMPARE(reached.size(), 39);
        QVERIFY(f.reader().boxes().isEmpty());
    }

    void menusListTheirEntriesInOrderAsWritten() {
        NavigationFixture f;
        QMap<QString, QList<const Way*>> byButton;
        for (const Way& way : kWays)
            if (way.entry)
                byButton[QString::fromUtf8(way.button)].append(&way);
        QCOMPARE(byButton.size(), 5);
        int entries = 0;
        for (auto it = byButton.cbegin(); it != byButton.cend(); ++it) {
            TToolbarButton97* button = buttonCaptioned(it.key());
            QVERIFY(button);
            QVERIFY(button->DropdownArrow());
            QMenu* menu = button->DropdownMenu();
            QVERIFY(menu);
            const QList<QAction*> actions = menu->actions();
            QCOMPARE(actions.size(), it.value().size());
            for (qsizetype i = 0; i < actions.size(); ++i) {
                auto* item = qobject_cast<TMenuItem*>(actions[i]);
                QVERIFY(item);
                QCOMPARE(item->Caption(), QString::fromUtf8(it.value()[i]->entry));
                QCOMPARE(item->objectName(), QString::fromUtf8(it.value()[i]->name));
                // Plain captions: no accelerator letter, no shortcut.
                QVERIFY(QKeySequence::mnemonic(item->text()).isEmpty());
                QVERIFY(item->shortcut().isEmpty());
                QCOMPARE(QString(item->text()).replace("&&", "&"), item->Caption());
                ++entries;
            }
        }
        QCOMPARE(entries, 35);
        QCOMPARE(FORM1->Artykuly->objectName(), QStringLiteral("Artykuly"));
        QCOMPARE(FORM1->Kaciki->objectName(), QStringLiteral("Kaciki"));
        QCOMPARE(FORM1->Sprzet->objectName(), QStringLiteral("Sprzet"));
    }

    // Each menu drops down from its button's bottom-left corner and plays nothing; Escape
    // and a click outside close it with no other effect.
    void menusOpenUnderTheirButtonsAndCloseWithoutEffect_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("closeBy");
        for (const char* b : {"Artykuły", "Recenzje", "Internet", "Sprzęt", "Kąciki"}) {
            QTest::newRow(qPrintable(QString("%1, Escape").arg(b))) << b << "Escape";
            QTest::newRow(qPrintable(QString("%1, click outside").arg(b))) << b << "outside";
            QTest::newRow(qPrintable(QString("%1, click on Index").arg(b))) << b << "Index";
        }
    }
    void menusOpenUnderTheirButtonsAndCloseWithoutEffect() {
        QFETCH(QString, button);
        QFETCH(QString, closeBy);
        NavigationFixture f;
        FORM1->ShowPage(7);
        f.sound().clear();
        TToolbarButton97* b = buttonCaptioned(button);
        QPoint topLeft;
        bool wasDown = false, soundWhileOpen = true, focused = true;
        PressMenuButton(b, [&](QMenu* open) {
            if (!open)
                return;
            topLeft = open->geometry().topLeft();
            wasDown = b->isDown();
            soundWhileOpen = !f.sound().requests().isEmpty();
            focused = b->hasFocus();
            if (closeBy == "Escape")
                QTest::keyClick(open, Qt::Key_Escape);
            else // through the main window as a real click arrives
                QTest::mouseClick(
                    FORM1->windowHandle(), Qt::LeftButton, {},
                    closeBy == "Index"
                        ? inWindow(NavigationFixture::button("ToolbarButton9710"), QPoint(10, 10))
                        : inWindow(FORM1->STRONY, QPoint(300, 200)));
        });
        QCOMPARE(topLeft, b->mapToGlobal(QPoint(0, b->height())));
        QVERIFY(wasDown);
        QVERIFY(!soundWhileOpen);
        QVERIFY(!focused);
        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY(!b->isDown());
        QCOMPARE(FORM1->STRONY->PageIndex(), 7);
        QVERIFY(f.sound().requests().isEmpty());
        QVERIFY(f.reader().boxes().isEmpty());
    }

    // Qt would hand the press that closes a popup on to the widget under the mouse, which for
    // the menu's own button drops the menu again at once.
    void aPressOnItsOwnButtonOnlyClosesTheMenu() {
        NavigationFixture f;
        TToolbarButton97* b = buttonCaptioned("Recenzje");
        int drops = 0;
        connect(b->DropdownMenu(), &QMenu::aboutToShow, [&] { ++drops; });
        PressMenuButton(b, [&](QMenu* open) {
            if (!open)
                return;
            const QPoint at = inWindow(b, QPoint(10, 10));
            QTest::mousePress(FORM1->windowHandle(), Qt::LeftButton, {}, at);
            QTest::mouseRelease(FORM1->windowHandle(), Qt::LeftButton, {}, at);
        });
        QCOMPARE(drops, 1);
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(FORM1->STRONY->PageIndex(), 0);
        QVERIFY(f.sound().requests().isEmpty());
        // And the next press drops it again.
        PressMenuButton(b, [&](QMenu* open) {
            if (open)
                QTest::keyClick(open, Qt::Key_Escape);
        });
        QCOMPARE(drops, 2);
    }

    // The menus are chosen with the arrow keys and Enter too, but no button is reached with
    // the keyboard.
    void menusTakeTheKeyboardButButtonsNeverTakeTheFocus() {
        NavigationFixture f;
        for (TToolbarButton97* b : FORM1->SectionButtons)
            QCOMPARE(b->focusPolicy(), Qt::NoFocus);
        TToolbarButton97* b = buttonCaptioned("Kąciki");
        PressMenuButton(b, [&](QMenu* open) {
            if (!open)
                return;
            QTest::keyClick(open, Qt::Key_Down);
            QTest::keyClick(open, Qt::Key_Down);
            QTest::keyClick(open, Qt::Key_Return);
        });
        QCOMPARE(FORM1->STRONY->PageIndex(), 35); // "Humor", the second entry
        QCOMPARE(f.sound().files(), f.effects({2, 1}));
        QVERIFY(!b->hasFocus());
        // A letter chooses nothing: there are no accelerators.
        PressMenuButton(b, [&](QMenu* open) {
            if (!open)
                return;
            QTest::keyClick(open, Qt::Key_W);
            QTest::keyClick(open, Qt::Key_C);
            if (QApplication::activePopupWidget() == open)
                QTest::keyClick(open, Qt::Key_Escape);
        });
        QCOMPARE(FORM1->STRONY->PageIndex(), 35);
    }

    // The keys that a screen reader's user reads the issue with reach nothing while no
    // assistive technology is active: no control takes the focus, no button is pressed, no
    // menu drops and no page changes.
    void keyboardReadingKeysDoNothingWithoutAssistiveTechnology_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier);
        QTest::addRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier);
        QTest::addRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::addRow("Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::addRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
        QTest::addRow("Down") << int(Qt::Key_Down) << int(Qt::NoModifier);
        QTest::addRow("Page Down") << int(Qt::Key_PageDown) << int(Qt::NoModifier);
        QTest::addRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    }
    void keyboardReadingKeysDoNothingWithoutAssistiveTechnology() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        NavigationFixture f;
        FORM1->ShowPage(kHackerPage);
        f.sound().clear();
        TRichEdit* text = FORM1->Pages[kHackerPage].text;
        for (int press = 0; press < 3; ++press) {
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : FORM1;
            QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        }
        QCOMPARE(FORM1->STRONY->PageIndex(), kHackerPage);
        QVERIFY(f.sound().requests().isEmpty());
        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY(!QApplication::activeModalWidget());
        QWidget* focused = FORM1->focusWidget();
        QVERIFY2(!focused || focused == FORM1, focused ? qPrintable(focused->objectName()) : "");
        QCOMPARE(text->focusPolicy(), Qt::NoFocus);
        QCOMPARE(text->TextView()->textInteractionFlags(), Qt::NoTextInteraction);
        QCOMPARE(text->TextView()->verticalScrollBar()->value(), 0);
    }
};

QTEST_MAIN(TestNavigation)
#include "test_navigation.moc"
