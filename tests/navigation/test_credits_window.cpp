// The credits window: its definition, its two ways in and its way out with their effects, the
// refused second opening, and a main window that does nothing while any modal window is open.
#include "NavigationFixture.h"

#include "components/TGradPan.h"
#include "components/TLabelEffect.h"
#include "components/TOskelButton.h"
#include "components/TSuperBevel.h"
#include "components/TWavePlayer.h"
#include "components/TWinTaskbar.h"
#include "content/IssueTexts.h"
#include "vcl/TApplication.h"
#include "vcl/TBevel.h"
#include "vcl/TLabel.h"
#include "vcl/TNotebook.h"
#include "windows/Unit3.h"
#include "windows/Unit5.h"

#include <QScreen>
#include <QSet>
#include <QWindow>

namespace {

// The captions naming a role and "nasz adres:" are black in the table below; the names and the
// address itself are this navy.
const QColor kNavy(0, 0, 128);

// Events sent to a QWindow carry window coordinates, so a widget's own point must be mapped first:
// (49, 12) in a widget placed at (320, 340) of its window becomes (369, 352).
QPoint inWindow(QWidget* w, QPoint at) {
    return w->mapTo(w->window(), at);
}

// A real click as the window system delivers it, so that modal blocking applies.
void clickThroughWindow(QWidget* w) {
    const QPoint at = inWindow(w, w->rect().center());
    // The event goes to the QWindow and Qt picks the receiver, dropping input for a window blocked
    // by a modal one. Handing it to the widget directly would skip that. windowHandle() is null
    // until the native window exists, so the widget's window must have been shown before.
    QTest::mouseClick(w->window()->windowHandle(), Qt::LeftButton, {}, at);
}

} // namespace

// Each test builds its own NavigationFixture before it touches a form, so pages, recorded effects
// and boxes start afresh for every function and every data row. QtTest runs a function once per
// row of the _data slot that shares its name.
class TestCreditsWindow : public QObject {
    Q_OBJECT
private slots:
    // Checks the window as built, without opening it, which is why it must still be hidden here.
    void definition() {
        NavigationFixture f;
        QCOMPARE(REDAKCJA->ClientSize(), QSize(427, 369));
        QCOMPARE(REDAKCJA->BorderStyle(), TBorderStyle::bsNone);
        QVERIFY(!REDAKCJA->CaptionBar());
        QVERIFY(!REDAKCJA->isVisible());
        QCOMPARE(REDAKCJA->GradPan1->geometry(), QRect(0, 0, 427, 337));
        QCOMPARE(REDAKCJA->SuperBevel2->geometry(), QRect(0, 0, 427, 337));
        QCOMPARE(REDAKCJA->SuperBevel2->Shape(), TSuperBevel::TShape::sbFrame);
        QCOMPARE(REDAKCJA->SuperBevel2->Style(), TSuperBevel::TStyle::sbLowered);
        // The button strip starts on the panel's last row: the panel covers rows 0 to 336, the
        // strip 336 to 368, and 336 + 33 gives the client height of 369.
        QCOMPARE(REDAKCJA->SuperBevel1->geometry(), QRect(0, 336, 427, 33));
        QCOMPARE(REDAKCJA->SuperBevel1->Shape(), TSuperBevel::TShape::sbBox);
        QCOMPARE(REDAKCJA->SuperBevel1->Style(), TSuperBevel::TStyle::sbRaised);
        QCOMPARE(REDAKCJA->Bevel1->geometry(), QRect(0, 40, 425, 9));

        TLabelEffect* title = REDAKCJA->LabelEffect1;
        QCOMPARE(title->Caption(), QStringLiteral("Redakcja"));
        QCOMPARE(title->geometry(), QRect(24, 8, 121, 33));
        QCOMPARE(title->font().family(), QStringLiteral("Arial"));
        // The size is compared in pixels because QFont reports -1 here for a font set in points,
        // whose size on screen would vary with the resolution.
        QCOMPARE(title->font().pixelSize(), 27);
        QVERIFY(title->font().bold() && title->font().italic());
        QCOMPARE(title->FaceColor(), QColor(Qt::black));
        QCOMPARE(title->ShadowColor(), QColor(128, 128, 128));

        TOskelButton* back = REDAKCJA->OskelButton1;
        QCOMPARE(back->text(), QStringLiteral("Powrót"));
        // Rows 340 to 364, which leaves four rows of the strip free above the button and four
        // below.
        QCOMPARE(back->geometry(), QRect(320, 340, 100, 25));
        QCOMPARE(back->font().pixelSize(), 13);
        QVERIFY(back->font().bold());
        // Qt reports this shape for a cursor made from an image rather than a standard one.
        QCOMPARE(back->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(back->LedColor(), QColor(192, 192, 192));
        QCOMPARE(REDAKCJA->WavePlayer1->PlayMode(), TWavePlayer::TPlayMode::ASync);
    }

    // The rectangles are the definition's own; the "wrapped" column decides in labels() whether
    // one must match exactly or only by an edge.
    void labels_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("wrapped");
        const QColor black(Qt::black);
        QTest::newRow("Label1") << "Label1"
                                << "TEXT WRITERZY:" << QRect(101, 64, 84, 14) << 11 << false
                                << false << black << false;
        // Names and address are fetched from the content texts rather than repeated here, the
        // several lines joined into the single string that the label holds.
        QTest::newRow("Label8") << "Label8" << MiscLines("credits_writers").join('\n')
                                << QRect(192, 64, 121, 81) << 11 << true << false << kNavy << true;
        QTest::newRow("Label2") << "Label2"
                                << "OPRACOWANIE GRAFICZNE:" << QRect(42, 192, 141, 14) << 11
                                << false << false << black << false;
        QTest::newRow("Label4") << "Label4" << MiscText("credits_designer")
                                << QRect(192, 192, 70, 14) << 11 << true << false << kNavy << false;
        QTest::newRow("Label3") << "Label3"
                                << "KODER:" << QRect(145, 224, 38, 14) << 11 << false << false
                                << black << false;
        QTest::newRow("Label5") << "Label5" << MiscText("credits_coder") << QRect(192, 224, 70, 14)
                                << 11 << true << false << kNavy << false;
        QTest::newRow("Label7") << "Label7"
                                << "nasz adres:" << QRect(120, 264, 67, 15) << 12 << true << true
                                << black << false;
        QTest::newRow("Label6") << "Label6" << MiscText("address") << QRect(144, 280, 129, 49) << 12
                                << true << false << kNavy << true;
    }
    void labels() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QRect, rect);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(QColor, colour);
        QFETCH(bool, wrapped);
        NavigationFixture f;
        auto* label = REDAKCJA->findChild<TLabel*>(name);
        QVERIFY(label);
        // Without this, a text missing from the content would compare equal to an empty label and
        // pass.
        QVERIFY(!text.isEmpty());
        QCOMPARE(label->text(), text);
        // The wrapped ones have their fixed place. The others are sized to their text in this
        // system's fonts: names start at the definition's left edge, roles end at its right
        // edge, so that the names follow their roles.
        const QRect place(label->mapTo(REDAKCJA->Client(), QPoint(0, 0)), label->size());
        if (wrapped) {
            QCOMPARE(place, rect);
        } else {
            QCOMPARE(place.top(), rect.top());
            // Font metrics differ a little between systems, so a 14 pixel label may be 12 to 16
            // high.
            QVERIFY(qAbs(place.height() - rect.height()) <= 2);
            const bool role = QStringList{"Label1", "Label2", "Label3"}.contains(name);
            // QRect::right() is left + width - 1. Label1 is defined at 101 with width 84, so its
            // right edge is 184; if its text measures 80 here, it must start at 105 to keep that
            // edge.
            if (role)
                QCOMPARE(place.right(), rect.right());
            else
                QCOMPARE(place.left(), rect.left());
        }
        // QFont::family() gives the family asked for, not the one the system substituted, so this
        // holds even where Arial is not installed.
        QCOMPARE(label->font().family(), QStringLiteral("Arial"));
        QCOMPARE(label->font().pixelSize(), pixels);
        QCOMPARE(label->font().bold(), bold);
        QCOMPARE(label->font().italic(), italic);
        QCOMPARE(label->palette().color(QPalette::WindowText), colour);
        QCOMPARE(label->wordWrap(), wrapped);
        QVERIFY(!label->autoFillBackground()); // transparent over the texture
        // The whole text fits its place: nothing is cut off.
        const QRect needed = label->fontMetrics().boundingRect(
            QRect(QPoint(0, 0), label->size()),
            label->alignment() | (wrapped ? Qt::TextWordWrap : 0), text);
        // The text was measured with the label's own width, alignment and wrapping. Too many
        // lines, or a word wider than the label, make the needed size exceed the real one.
        QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
                 qPrintable(QString("needs %1 x %2").arg(needed.width()).arg(needed.height())));
    }

    void theAddressWrapsOntoThreeCentredLines() {
        NavigationFixture f;
        TLabel* address = REDAKCJA->Label6;
        QVERIFY(address->alignment() & Qt::AlignHCenter);
        // Wraps the text at the label's defined width of 129 and divides the height by the line
        // spacing: 45 pixels at a spacing of 15 are 3 lines. The 1000 only leaves ample room
        // downwards.
        const int lines =
            address->fontMetrics()
                .boundingRect(QRect(0, 0, 129, 1000), Qt::TextWordWrap, address->text())
                .height() /
            address->fontMetrics().lineSpacing();
        QCOMPARE(lines, 3);
    }

    // The panel is tiled with the two greys of its texture wherever nothing lies on it.
    void thePanelIsTiledWithTheTwoGreys() {
        NavigationFixture f;
        // grab() renders the panel with its children off screen, so the window need not be opened.
        const QImage shot = REDAKCJA->GradPan1->grab().toImage();
        QSet<QRgb> colours;
        // The writers' label ends at row 144 and the designer's starts at 192, so rows 150 to 184
        // hold bare texture. Columns 2 to 424 keep clear of the frame at the sides.
        for (int y = 150; y < 185; ++y) // between the writers and the designer
            for (int x = 2; x < 425; ++x)
                colours.insert(shot.pixel(x, y) & 0xffffff);
        // Alpha is masked off on both sides. Comparing sets demands that both greys occur and that
        // no third colour does.
        QCOMPARE(colours,
                 QSet<QRgb>({qRgb(228, 228, 228) & 0xffffff, qRgb(252, 252, 252) & 0xffffff}));
    }

    void redakcjaAndPowrot_data() {
        QTest::addColumn<bool>("effectsOn");
        QTest::newRow("effects on") << true;
        QTest::newRow("effects off") << false;
    }
    void redakcjaAndPowrot() {
        QFETCH(bool, effectsOn);
        NavigationFixture f(effectsOn);
        FORM1->ShowPage(24);
        // Changing the page requests an effect of its own, which must not count among those of the
        // two clicks.
        f.sound().clear();
        bool modal = false, centred = false;
        QStringList heardOnOpening;
        // Queued before the click because the click that opens the modal window returns only once
        // that window has closed. Results go into locals and are checked afterwards: a failing
        // QVERIFY in here would leave just the lambda, with the window still open.
        WhenIdle([&] {
            modal = QApplication::activeModalWidget() == REDAKCJA && REDAKCJA->isVisible();
            const QRect screen = REDAKCJA->screen()->geometry();
            // Odd and even sizes cannot share an exact centre, so one pixel off in each direction,
            // a sum of 2, is accepted.
            centred = (REDAKCJA->geometry().center() - screen.center()).manhattanLength() <= 2;
            heardOnOpening = f.sound().files();
            // This closes the window and so lets the outer click return.
            clickThroughWindow(REDAKCJA->OskelButton1);
        });
        QTest::mouseClick(NavigationFixture::button("ToolbarButton979"), Qt::LeftButton);
        QVERIFY(modal);
        QVERIFY(centred);
        QVERIFY(!REDAKCJA->isVisible());
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(heardOnOpening, effectsOn ? f.effects({3}) : QStringList());
        // The first 3 belongs to the button that opens the window, the second to "Powrót".
        QCOMPARE(f.sound().files(), effectsOn ? f.effects({3, 3}) : QStringList());
        // Each through its own window's player.
        QCOMPARE(FORM1->WavePlayer1->FileName(), effectsOn ? f.effect(3) : QString());
        QCOMPARE(REDAKCJA->WavePlayer1->FileName(), effectsOn ? f.effect(3) : QString());
        QCOMPARE(FORM1->STRONY->PageIndex(), 24);
        QVERIFY(f.reader().boxes().isEmpty());
    }

    // The tray opens the same window without a sound; its second click while the window is
    // shown is refused with the error box, and the window stays where it was.
    void theTrayOpensItAndASecondClickIsRefused() {
        NavigationFixture f;
        bool modal = false, stayed = false;
        QStringList heard;
        QList<ShownBox> boxes;
        WhenIdle([&] {
            modal = QApplication::activeModalWidget() == REDAKCJA;
            heard = f.sound().files();
            const QRect where = REDAKCJA->geometry();
            // This second click runs inside the first, whose modal loop is still going. The
            // refusal returns here, so its box can be read on the next line.
            FORM1->WinTaskbar1->Click();
            boxes = f.reader().boxes();
            stayed = REDAKCJA->isVisible() && REDAKCJA->geometry() == where &&
                     QApplication::activeModalWidget() == REDAKCJA;
            clickThroughWindow(REDAKCJA->OskelButton1);
        });
        FORM1->WinTaskbar1->Click();
        QVERIFY(modal);
        QVERIFY(heard.isEmpty());
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Kwarx #1"));
        QCOMPARE(boxes[0].text, QStringLiteral("Cannot make a visible window modal."));
        QVERIFY(stayed);
        QVERIFY(!REDAKCJA->isVisible());
        QCOMPARE(f.sound().files(), f.effects({3})); // "Powrót" only
        // The program goes on.
        QTest::mouseClick(NavigationFixture::button("ToolbarButton976"), Qt::LeftButton);
        // A fresh reader starts on page 0, so reaching page 2 shows that the main window takes
        // input again.
        QCOMPARE(FORM1->STRONY->PageIndex(), 2);
    }

    // While a modal window is open the main window takes no click and no key: no section
    // button, no menu, no F2.
    void theMainWindowDoesNothingUnderAModalWindow_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("credits") << "REDAKCJA";
        QTest::newRow("options") << "Opcje";
    }
    void theMainWindowDoesNothingUnderAModalWindow() {
        QFETCH(QString, window);
        NavigationFixture f;
        // The row carries a name because its data is made before the fixture exists; the form
        // pointer is read only now. The cast gives both branches the common type TForm*.
        TForm* modalWindow = window == "Opcje" ? static_cast<TForm*>(Opcje) : REDAKCJA;
        // None of the buttons clicked below leads to page 7, so a click that got through would
        // change the page.
        FORM1->ShowPage(7);
        bool wasModal = false, menuDropped = false, optionsOpened = false;
        // -1 is no page: had the callback not run, the comparison with 7 would fail.
        int pageWhileOpen = -1;
        QStringList heardWhileOpen;
        WhenIdle([&] {
            wasModal = QApplication::activeModalWidget() == modalWindow;
            // Drops whatever the opening itself requested, leaving only what the blocked input
            // might cause.
            f.sound().clear();
            clickThroughWindow(NavigationFixture::button("ToolbarButton9710")); // "Index"
            clickThroughWindow(NavigationFixture::button("ToolbarButton976"));  // "Hacker"
            clickThroughWindow(NavigationFixture::button("ToolbarButton979"));  // "Redakcja"
            TToolbarButton97* menuButton = NavigationFixture::button("ToolbarButton973");
            // A menu button drops its menu on the press, so no release is needed to test it.
            QTest::mousePress(FORM1->windowHandle(), Qt::LeftButton, {},
                              inWindow(menuButton, QPoint(10, 10)));
            menuDropped = QApplication::activePopupWidget() != nullptr;
            if (menuDropped)
                QApplication::activePopupWidget()->close();
            QTest::keyClick(FORM1->windowHandle(), Qt::Key_F2);
            // In the options row that window is itself the visible modal one, so this check counts
            // for the credits row alone.
            optionsOpened = modalWindow != Opcje && Opcje->isVisible();
            pageWhileOpen = FORM1->STRONY->PageIndex();
            heardWhileOpen = f.sound().files();
            modalWindow->Close();
        });
        // Either call blocks until the callback closes the window.
        if (modalWindow == Opcje)
            QTest::keyClick(FORM1, Qt::Key_F2);
        else
            FORM1->WinTaskbar1->Click();
        QVERIFY(wasModal);
        QVERIFY(!menuDropped);
        QVERIFY(!optionsOpened);
        QCOMPARE(pageWhileOpen, 7);
        QVERIFY(heardWhileOpen.isEmpty());
        QVERIFY(f.reader().boxes().isEmpty());
        // Closed again, the same click acts.
        clickThroughWindow(NavigationFixture::button("ToolbarButton9710"));
        // Going from 7 to 0 also proves that clickThroughWindow hits the button, so the clicks
        // above had no effect because of the modal window and not because they missed.
        QCOMPARE(FORM1->STRONY->PageIndex(), 0);
    }
};

// Supplies a main() that creates the QApplication and runs the slots. The .moc include after it is
// needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestCreditsWindow)
#include "test_credits_window.moc"
