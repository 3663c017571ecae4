
#include "../support/ReaderFixture.h"
#include "components/TBanner.h"
#include "components/TGradPan.h"
#include "components/TMSOfficeCaption.h"
#include "components/TOskelButton.h"
#include "components/TToolbarButton97.h"
#include "platform/Error.h"
#include "vcl/TApplication.h"
#include "vcl/TNotebook.h"
#include "vcl/TRichEdit.h"
#include "windows/Forms.h"
#include "windows/Unit1.h"
#include "windows/Unit5.h"

#include <QApplication>
#include <QTest>

class TestMainWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<ReaderFixture> reader_;

private slots:
    void init() {
        reader_ = std::make_unique<ReaderFixture>();
        QVERIFY(reader_->started());
    }
    void cleanup() { reader_.reset(); }

    void frame() {
        QCOMPARE(FORM1->Caption(), QStringLiteral("Kwarx #1 "));
        QCOMPARE(FORM1->windowTitle(), QStringLiteral("Kwarx #1 "));
        QCOMPARE(FORM1->ClientSize(), QSize(642, 480));
        QCOMPARE(FORM1->minimumSize(), FORM1->maximumSize());
        QCOMPARE(FORM1->MSOfficeCaption1->CaptionRemainder(), QString());
        QCOMPARE(FORM1->MSOfficeCaption1->ColorAt(0), QColor(Qt::black));
        QCOMPARE(FORM1->MSOfficeCaption1->ColorAt(FORM1->MSOfficeCaption1->width() - 1),
                 QColor(Qt::white));
        QCOMPARE(FORM1->STRONY->PageIndex(), 0);
        QCOMPARE(FORM1->STRONY->PageCount(), 39);
        QCOMPARE(FORM1->STRONY->geometry(), QRect(105, 0, 537, 463));
        QCOMPARE(FORM1->Banner1->geometry(), QRect(0, 463, 642, 17));
    }

    void sectionButtons() {
        const QStringList captions = {"Index",  "Wstęp",  "Artykuły", "Recenzje",   "Internet",
                                      "Hacker", "Sprzęt", "Kąciki",   "Ogłoszenia", "Redakcja"};
        const QList<bool> arrows = {false, false, true, true,  true,
                                    false, true,  true, false, false};
        QCOMPARE(FORM1->SectionButtons.size(), size_t(10));
        for (int i = 0; i < 10; ++i) {
            TToolbarButton97* b = FORM1->SectionButtons[size_t(i)];
            QCOMPARE(b->text(), captions[i]);
            QCOMPARE(b->geometry(), QRect(4, 144 + 24 * i, 79, 22));
            QCOMPARE(b->DropdownArrow(), arrows[i]);
        }
    }

    void bannerScrollsFromTheRightEdge() {
        TBanner* banner = FORM1->Banner1;
        const int start = banner->Offset();
        QVERIFY(start <= banner->width());
        QTRY_VERIFY_WITH_TIMEOUT(banner->Offset() < start, 2000);
        QCOMPARE((start - banner->Offset()) % TBanner::kStep, 0);
        // Once gone on the left, it comes in again at the right edge.
        while (banner->Offset() + banner->TextWidth() > TBanner::kStep)
            banner->Step();
        QVERIFY(banner->Offset() + banner->TextWidth() > 0); // the last column still shows
        banner->Step();
        QCOMPARE(banner->Offset(), banner->width());
    }

    void handCursorOnTheClickableControls() {
        int hands = 0;
        auto hasHand = [](QWidget* w) {
            return w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::BitmapCursor;
        };
        for (TToolbarButton97* b : FORM1->SectionButtons) {
            QVERIFY(hasHand(b));
            ++hands;
        }
        for (TOskelButton* b : FORM1->ActionButtons()) {
            QCOMPARE(hasHand(b), b->isEnabled());
            hands += hasHand(b);
        }
        QCOMPARE(hands, 92);
    }

    void showPageRaisesPageChangedOnlyOnARealChange() {
        int changes = 0;
        FORM1->STRONY->OnPageChanged = [&] { ++changes; };
        for (int n = 1; n < 39; ++n) {
            FORM1->ShowPage(n);
            QCOMPARE(FORM1->STRONY->PageIndex(), n);
            QCOMPARE(changes, n);
            QVERIFY(FORM1->STRONY->Page(n)->isVisible());
            QVERIFY(!FORM1->STRONY->Page(n - 1)->isVisible());
            FORM1->ShowPage(n); // the same page again
            QCOMPARE(changes, n);
        }
        for (int outside : {-1, 39, 1000}) {
            FORM1->ShowPage(outside);
            QCOMPARE(FORM1->STRONY->PageIndex(), 38);
        }
        QCOMPARE(changes, 38);
    }

    void pageTemplate() {
        const auto& parts = FORM1->Pages[23];
        QCOMPARE(parts.text->objectName(), QStringLiteral("RichEdit22"));
        QCOMPARE(parts.text->geometry(), QRect(0, 8, 529, 417));
        QCOMPARE(parts.titleBar->Caption(), QStringLiteral("Kelvadon's Gettysburg "));
        QCOMPARE(parts.photo->geometry(), QRect(278, 432, 73, 25));
        QCOMPARE(parts.save->geometry(), QRect(351, 432, 73, 25));
        QCOMPARE(parts.info->geometry(), QRect(424, 432, 100, 25));
        QCOMPARE(FORM1->Pages[14].titleBar->Caption(),
                 QStringLiteral(" Instalacja i konfiguracja modemu"));
        QCOMPARE(FORM1->TextBox("RichEdit2")->Lines().size(), 1174);
        FORM1->ShowPage(2);
        QCOMPARE(FORM1->TextBox("RichEdit2")->TextView()->document()->blockCount(), 1174);
    }

    void textBoxNeverSelectsAndShowsNoDrop() {
        FORM1->ShowPage(1);
        TRichEdit* box = FORM1->Pages[1].text;
        QWidget* surface = box->TextView()->viewport();
        QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(40, 20));
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
        QTest::mouseMove(surface, QPoint(200, 200));
        QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(200, 200));
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(!box->TextView()->textCursor().hasSelection());
        QVERIFY(!box->hasFocus());
    }

    void f2OpensTheOptionsModally_data() {
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("F2") << Qt::KeyboardModifiers();
        QTest::newRow("Shift+F2") << Qt::KeyboardModifiers(Qt::ShiftModifier);
        QTest::newRow("Ctrl+F2") << Qt::KeyboardModifiers(Qt::ControlModifier);
    }
    void f2OpensTheOptionsModally() {
        QFETCH(Qt::KeyboardModifiers, modifiers);
        bool wasModal = false;
        WhenIdle([&] {
            wasModal = Opcje->isVisible() && QApplication::activeModalWidget() == Opcje;
            Opcje->Close();
        });
        QTest::keyClick(FORM1->STRONY, Qt::Key_F2, modifiers);
        QVERIFY(wasModal);
        QVERIFY(!Opcje->isVisible());
        QVERIFY(reader_->boxes().isEmpty());
    }

    void otherKeysOpenNothing() {
        WhenIdle([] {
            if (Opcje->isVisible())
                Opcje->Close();
        });
        QTest::keyClick(FORM1, Qt::Key_F3);
        QTest::keyClick(FORM1, Qt::Key_Escape);
        QVERIFY(!Opcje->isVisible());
    }

    void aVisibleWindowCannotBeShownModally() {
        WhenIdle([&] {
            Application->Handle([] { Application->ShowModal(Opcje); });
            Opcje->Close();
        });
        Application->Handle([] { Application->ShowModal(Opcje); });
        QCOMPARE(reader_->boxes().size(), 1);
        QCOMPARE(reader_->boxes()[0].title, QStringLiteral("Kwarx #1"));
        QCOMPARE(reader_->boxes()[0].text, QStringLiteral("Cannot make a visible window modal."));
    }

    void errorBoxAddsAFullStopEvenAfterOne() {
        Application->Handle([] { throw Error("Koniec."); });
        QCOMPARE(reader_->boxes().value(0).text, QStringLiteral("Koniec.."));
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
