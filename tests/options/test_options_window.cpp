// The options window: its definition, how it opens over the main window and closes again,
// and what its two switches do.

#include "../support/ReaderFixture.h"
#include "components/TBitCheckBox.h"
#include "components/TMSOfficeCaption.h"
#include "components/TToolbarButton97.h"
#include "content/StoredPictures.h"
#include "vcl/TApplication.h"
#include "vcl/TBevel.h"
#include "vcl/TNotebook.h"
#include "windows/Forms.h"
#include "windows/Unit1.h"
#include "windows/Unit5.h"

#include <QAbstractButton>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

namespace {

// Whether the opaque pixels of `part` appear as they are somewhere in `whole`.
bool contains(const QImage& whole, const QImage& part) {
    const QImage w = whole.convertToFormat(QImage::Format_RGB32);
    const QImage p = part.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y + p.height() <= w.height(); ++y)
        for (int x = 0; x + p.width() <= w.width(); ++x) {
            bool same = true;
            for (int j = 0; same && j < p.height(); ++j)
                for (int i = 0; same && i < p.width(); ++i)
                    same = qAlpha(p.pixel(i, j)) < 255 ||
                           w.pixel(x + i, y + j) == (p.pixel(i, j) | 0xff000000u);
            if (same)
                return true;
        }
    return false;
}

QAbstractButton* captionButton(const QString& name) {
    for (QAbstractButton* b : Opcje->MSOfficeCaption1->findChildren<QAbstractButton*>())
        if (b->accessibleName() == name)
            return b;
    return nullptr;
}

// Opens the options window as F2 does and runs `whileOpen` in its modal loop; `whileOpen`
// closes it.
void withOptionsOpen(const std::function<void()>& whileOpen) {
    WhenIdle(whileOpen);
    Application->Handle([] { Application->ShowModal(Opcje); });
}

} // namespace

class TestOptionsWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramDirCopy> dir_;
    std::unique_ptr<ReaderFixture> reader_;

private slots:
    void initTestCase() {
        dir_ = std::make_unique<ProgramDirCopy>();
        dir_->remove("kwarx.cfg");
    }
    void init() {
        reader_ = std::make_unique<ReaderFixture>(ReaderFixture::Setup{.programDir = dir_->path()});
        QVERIFY(reader_->started());
    }
    void cleanup() { reader_.reset(); }

    void frame() {
        QCOMPARE(Opcje->ClientSize(), QSize(264, 126));
        QCOMPARE(Opcje->Caption(), QStringLiteral("Ustawienia "));
        QCOMPARE(Opcje->windowTitle(), QStringLiteral("Ustawienia "));
        QCOMPARE(Opcje->minimumSize(), Opcje->maximumSize());
        // The bar shows the company text "Ustawienia", nothing of the caption remains.
        QCOMPARE(Opcje->MSOfficeCaption1->CaptionRemainder(), QString());
        QCOMPARE(Opcje->MSOfficeCaption1->ColorAt(0), QColor(Qt::black));
        QCOMPARE(Opcje->MSOfficeCaption1->ColorAt(Opcje->MSOfficeCaption1->width() - 1),
                 QColor(Qt::white));
        QVERIFY(captionButton("Zamknij"));
        QVERIFY(!captionButton("Minimalizuj"));
        QVERIFY(!Opcje->isVisible());
    }

    void components_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Bevel2") << "Bevel2" << QRect(0, 0, 264, 126) << "";
        QTest::newRow("Bevel1") << "Bevel1" << QRect(8, 80, 249, 10) << "";
        QTest::newRow("Muzyka") << "Muzyka" << QRect(56, 16, 137, 17) << "Odtwarzaj muzykę w tle";
        QTest::newRow("dzwiek") << "dzwiek" << QRect(56, 48, 169, 17)
                                << "Odtwarzaj efekty dźwiękowe";
        QTest::newRow("ToolbarButton972")
            << "ToolbarButton972" << QRect(88, 96, 89, 25) << "Akceptuj";
    }
    void components() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        auto* widget = Opcje->Client()->findChild<QWidget*>(name);
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget(), Opcje->Client());
        QCOMPARE(widget->geometry(), geometry);
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            QCOMPARE(button->text(), caption);
        else
            QVERIFY(qobject_cast<TBevel*>(widget));
    }

    void switchesStartCheckedAndOnlyMusicHasAHandler() {
        QCOMPARE(Opcje->Muzyka->State(), TCheckBoxState::cbChecked);
        QCOMPARE(Opcje->dzwiek->State(), TCheckBoxState::cbChecked);
        QVERIFY(Opcje->Muzyka->OnClick);
        QVERIFY(!Opcje->dzwiek->OnClick);
    }

    void switchesShowTheirStoredGlyphs() {
        Opcje->Muzyka->SetChecked(true);
        Opcje->dzwiek->SetChecked(false);
        QVERIFY(contains(Opcje->Muzyka->grab().toImage(), StoredPicture("check_checked.png")));
        QVERIFY(contains(Opcje->dzwiek->grab().toImage(), StoredPicture("check_unchecked.png")));
        QCOMPARE(StoredPicture("check_checked.png").size(), QSize(19, 14));
    }

    void acceptButton() {
        TToolbarButton97* accept = Opcje->ToolbarButton972;
        QCOMPARE(accept->font().pixelSize(), 12);
        QVERIFY(accept->font().bold());
        QCOMPARE(accept->font().family(), QStringLiteral("Arial"));
        QCOMPARE(accept->palette().color(QPalette::ButtonText), QColor(Qt::black));
        QVERIFY(accept->testAttribute(Qt::WA_SetCursor));
        QCOMPARE(accept->cursor().shape(), Qt::BitmapCursor);
        QVERIFY(contains(accept->grab().toImage(), StoredPicture("accept.png")));
        accept->setEnabled(false);
        QVERIFY(contains(accept->grab().toImage(), StoredPicture("accept_disabled.png")));
        accept->setEnabled(true);
    }

    // F2 with any modifiers opens the window modally; the main window takes no input then.
    void f2OpensItModallyOverABlockedMainWindow_data() {
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("F2") << Qt::KeyboardModifiers();
        QTest::newRow("Shift+F2") << Qt::KeyboardModifiers(Qt::ShiftModifier);
        QTest::newRow("Ctrl+F2") << Qt::KeyboardModifiers(Qt::ControlModifier);
    }
    void f2OpensItModallyOverABlockedMainWindow() {
        QFETCH(Qt::KeyboardModifiers, modifiers);
        TToolbarButton97* index = FORM1->SectionButtons.front();
        QSignalSpy mainClicks(index, &QAbstractButton::clicked);
        const QPoint onIndex = index->mapTo(FORM1, index->rect().center());
        bool modal = false;
        bool musicFocused = false;
        WhenIdle([&] {
            modal = Opcje->isVisible() && QApplication::activeModalWidget() == Opcje &&
                    QTest::qWaitForWindowActive(Opcje);
            musicFocused = Opcje->Muzyka->hasFocus();
            QTest::mouseClick(FORM1->windowHandle(), Qt::LeftButton, {}, onIndex);
            QTest::keyClick(FORM1->windowHandle(), Qt::Key_F2);
            Opcje->Close();
        });
        QTest::keyClick(FORM1->STRONY, Qt::Key_F2, modifiers);
        QVERIFY(modal);
        QVERIFY(musicFocused);
        QCOMPARE(mainClicks.count(), 0);
        QVERIFY(!Opcje->isVisible());
        QVERIFY(reader_->boxes().isEmpty());
        // Once it is closed, the main window takes the same click.
        QTest::mouseClick(FORM1->windowHandle(), Qt::LeftButton, {}, onIndex);
        QCOMPARE(mainClicks.count(), 1);
    }

    void tabGoesFromMusicToEffectsAndBack() {
        QList<QWidget*> focused;
        bool active = false;
        withOptionsOpen([&] {
            active = QTest::qWaitForWindowActive(Opcje);
            focused << QApplication::focusWidget();
            QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Tab); // to the focus
            focused << QApplication::focusWidget();
            QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Tab); // to the focus
            focused << QApplication::focusWidget();
            Opcje->Close();
        });
        QVERIFY(active);
        QCOMPARE(focused, (QList<QWidget*>{Opcje->Muzyka, Opcje->dzwiek, Opcje->Muzyka}));
    }

    // Both ways of closing hide the window and keep what was changed, for the next showing too.
    void closingKeepsTheChangedSwitches_data() {
        QTest::addColumn<QString>("closer");
        QTest::newRow("close box") << "close box";
        QTest::newRow("Akceptuj") << "Akceptuj";
    }
    void closingKeepsTheChangedSwitches() {
        QFETCH(QString, closer);
        QAbstractButton* closeWith =
            closer == "Akceptuj" ? Opcje->ToolbarButton972 : captionButton("Zamknij");
        withOptionsOpen([&] {
            QTest::mouseClick(Opcje->dzwiek, Qt::LeftButton);
            QTest::mouseClick(closeWith, Qt::LeftButton);
        });
        QVERIFY(!Opcje->isVisible());
        QVERIFY(!Opcje->dzwiek->Checked());
        QVERIFY(Opcje->Muzyka->Checked());

        bool effectsShownOff = false;
        bool musicShownOn = false;
        withOptionsOpen([&] {
            effectsShownOff = !Opcje->dzwiek->Checked();
            musicShownOn = Opcje->Muzyka->Checked();
            QTest::mouseClick(closeWith, Qt::LeftButton);
        });
        QVERIFY(effectsShownOff);
        QVERIFY(musicShownOn);
        QVERIFY(!Opcje->isVisible());
        QVERIFY(reader_->boxes().isEmpty());
    }

    // A click on the music switch, or the space bar on it, toggles it and then runs
    // MuzykaClick, which sees the new state.
    void musicSwitchTogglesThenRunsItsHandler_data() {
        QTest::addColumn<bool>("space");
        QTest::addColumn<bool>("from");
        QTest::newRow("click, on to off") << false << true;
        QTest::newRow("click, off to on") << false << false;
        QTest::newRow("space, on to off") << true << true;
        QTest::newRow("space, off to on") << true << false;
    }
    void musicSwitchTogglesThenRunsItsHandler() {
        QFETCH(bool, space);
        QFETCH(bool, from);
        Opcje->Muzyka->SetChecked(from);
        QList<bool> seen;
        const std::function<void()> handler = Opcje->Muzyka->OnClick;
        Opcje->Muzyka->OnClick = [&] {
            seen << Opcje->Muzyka->Checked();
            handler();
        };
        withOptionsOpen([&] {
            if (space)
                QTest::keyClick(Opcje->Muzyka, Qt::Key_Space);
            else
                QTest::mouseClick(Opcje->Muzyka, Qt::LeftButton);
            Opcje->Close();
        });
        QCOMPARE(seen, QList<bool>{!from});
        QCOMPARE(Opcje->Muzyka->Checked(), !from);
        QVERIFY(reader_->boxes().isEmpty());
    }

    // The states read from the settings file are set without running a click handler.
    void settingsFileRunsNoClickHandler() {
        dir_->write("kwarx.cfg", "FALSE\r\nFALSE\r\n");
        TOpcje another;
        int handlerRuns = 0;
        another.Muzyka->OnClick = [&] { ++handlerRuns; };
        another.dzwiek->OnClick = [&] { ++handlerRuns; };
        QSignalSpy musicClicks(another.Muzyka, &QAbstractButton::clicked);
        QSignalSpy effectsClicks(another.dzwiek, &QAbstractButton::clicked);
        another.FormCreate();
        dir_->remove("kwarx.cfg");
        QVERIFY(!another.Muzyka->Checked());
        QVERIFY(!another.dzwiek->Checked());
        QCOMPARE(handlerRuns, 0);
        QCOMPARE(musicClicks.count() + effectsClicks.count(), 0);
    }
};

QTEST_MAIN(TestOptionsWindow)
#include "test_options_window.moc"
