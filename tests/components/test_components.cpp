/*
 * Exercises the program's own widgets on a real form: synthetic mouse and keyboard input goes in,
 * and colours, sizes, click counts and grabbed pixels are compared with fixed values. The
 * application and the form are made anew for each test, and most widgets are children of the form
 * or its client area and die with it. Tests that send input or need the form on screen show it and
 * wait until it is exposed or active. Menus run their own event loop, so what happens while one is
 * open is sometimes checked from a timer started beforehand. The last two tests use Qt's
 * accessibility interfaces instead of the mouse.
 */
#include "components/Accessibility.h"
#include "components/TGradPan.h"
#include "components/TJPEGImage.h"
#include "components/TMSOfficeCaption.h"
#include "components/TOskelButton.h"
#include "components/TSuperBevel.h"
#include "components/TToolbarButton97.h"
#include "components/TWinTaskbar.h"
#include "components/TwiaTile.h"
#include "platform/Error.h"
#include "vcl/Fonts.h"
#include "vcl/TApplication.h"
#include "vcl/TForm.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Tests take widgets from form_ without deleting them; the form owns its children and cleanup
// resets it after each test and data row.
class TestComponents : public QObject {
    Q_OBJECT
    std::unique_ptr<TApplication> app_;
    std::unique_ptr<TForm> form_;

private slots:
    void init() {
        app_ = std::make_unique<TApplication>();
        // Swallows error messages. The tray test makes a handler throw, and a real error box would
        // wait there for someone to close it.
        app_->SetErrorPresenter([](const QString&, const QString&) {});
        form_ = std::make_unique<TForm>("form");
        // This is the client area's size. The caption bar test relies on 300 by 200 when it works
        // out the outer size of the form.
        form_->SetClientSize(300, 200);
    }
    void cleanup() {
        // The form and its widgets go while the application object is still there.
        form_.reset();
        app_.reset();
    }

    void oskelLedFollowsTheMouse() {
        auto* b = new TOskelButton(form_->Client(), "OskelButton1", "Zapisz", {10, 10, 73, 25});
        form_->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        QCOMPARE(b->LedColor(), QColor(192, 192, 192));
        QTest::mouseMove(b, QPoint(20, 12));
        // The pointer's arrival is handled through events, so the test waits for it before reading
        // the hover colour.
        QTRY_VERIFY(b->underMouse());
        QCOMPARE(b->LedColor(), QColor(0, 128, 128));
        QTest::mousePress(b, Qt::LeftButton);
        QCOMPARE(b->LedColor(), QColor(0, 255, 0));
        int clicks = 0;
        // Connected only after the press, so the one click counted comes from the release.
        connect(b, &QAbstractButton::clicked, [&] { ++clicks; });
        QTest::mouseRelease(b, Qt::LeftButton);
        QCOMPARE(clicks, 1);
        // The pointer has not moved away, yet the colour must return to the idle silver: being
        // disabled outranks hovering.
        b->setEnabled(false);
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(clicks, 1);
        QCOMPARE(b->LedColor(), QColor(192, 192, 192));
    }

    void toolbarButtonDropsItsMenuOnThePress() {
        auto* b =
            new TToolbarButton97(form_->Client(), "ToolbarButton973", "Artykuły", {4, 4, 79, 22});
        QMenu menu;
        menu.addAction("Biologiczny procesor");
        b->SetDropdownMenu(&menu);
        QVERIFY(b->DropdownArrow());
        form_->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        bool shown = false;
        int clicks = 0;
        connect(b, &QAbstractButton::clicked, [&] { ++clicks; });
        // Has to be started before the press, which doesn't return while the menu is open. The
        // timer fires inside the menu's event loop, notes that the menu is visible and closes it;
        // without it the test would hang at mousePress.
        QTimer::singleShot(50, [&] {
            shown = menu.isVisible();
            menu.close();
        });
        QTest::mousePress(b, Qt::LeftButton); // returns when the menu has closed
        QTest::mouseRelease(b, Qt::LeftButton);
        QVERIFY(shown);
        // The press went to the menu, so the release that follows must not count as a click.
        QCOMPARE(clicks, 0);
    }

    // The remainder is what the caption holds beyond the company and application name, without the
    // spaces around it. For "Kwarx #1 - strona 2", taking away "Kwarx" and "#1" leaves "- strona
    // 2".
    void captionBar_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("appName");
        QTest::addColumn<int>("icons");
        QTest::addColumn<QString>("remainder");
        QTest::addColumn<int>("buttons");
        // The system menu flag alone gives one button, as the other rows show; biMinimize adds the
        // second.
        QTest::newRow("main window") << "Kwarx #1 "
                                     << "Kwarx"
                                     << "#1" << int(biSystemMenu | biMinimize) << "" << 2;
        QTest::newRow("options") << "Ustawienia "
                                 << "Ustawienia"
                                 << "" << int(biSystemMenu) << "" << 1;
        // The 28 trailing spaces must not turn up as a remainder.
        QTest::newRow("photo viewer") << "Zdjęcie" + QString(28, ' ') << "Zdjęcie"
                                      << "" << int(biSystemMenu) << "" << 1;
        QTest::newRow("something left") << "Kwarx #1 - strona 2"
                                        << "Kwarx"
                                        << "#1" << int(biSystemMenu) << "- strona 2" << 1;
    }
    void captionBar() {
        QFETCH(QString, caption);
        QFETCH(QString, company);
        QFETCH(QString, appName);
        QFETCH(int, icons);
        QFETCH(QString, remainder);
        QFETCH(int, buttons);
        form_->SetBorderIcons(icons);
        form_->SetCaption(caption);
        auto* bar = new TMSOfficeCaption(form_.get(), "MSOfficeCaption1");
        bar->SetCompany({company, Qt::white, ArialFont(13, fsBold | fsItalic)});
        bar->SetAppName({appName, Qt::yellow, ArialFont(13, fsBold)});
        QCOMPARE(bar->CaptionRemainder(), remainder);
        // The bar adds its height and a border of 3 pixels on each side, hence the 6 both ways.
        // The form grows outwards, so the client area keeps its 300 by 200 and only moves to 3, 3
        // + kHeight.
        QCOMPARE(form_->size(), QSize(300 + 6, 200 + TMSOfficeCaption::kHeight + 6));
        QCOMPARE(form_->Client()->pos(), QPoint(3, 3 + TMSOfficeCaption::kHeight));
        QVERIFY(form_->windowFlags() & Qt::FramelessWindowHint);
        // Only the bar's own child buttons are counted, so buttons elsewhere on the form could not
        // disturb the number.
        const auto captionButtons = bar->findChildren<QAbstractButton*>();
        QCOMPARE(int(captionButtons.size()), buttons);
        // The same gradient, active or not: black at the left to white at the right.
        QCOMPARE(bar->ColorAt(0), QColor(Qt::black));
        QCOMPARE(bar->ColorAt(bar->width() - 1), QColor(Qt::white));
        // The two ends alone would also fit a bar that jumps from black to white; the middle has
        // to be well on its way.
        QVERIFY(bar->ColorAt(bar->width() / 2).red() > 100);

        form_->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        // Found by its accessible name, since the number of buttons differs from row to row and
        // the order is not promised.
        QAbstractButton* close = nullptr;
        for (QAbstractButton* b : captionButtons)
            if (b->accessibleName() == "Zamknij")
                close = b;
        QVERIFY(close);
        QTest::mouseClick(close, Qt::LeftButton);
        // Closing only hides the form. The object stays alive in form_, so it can still be asked.
        QVERIFY(!form_->isVisible());
    }

    // The hover edge of a section button and the edges of a caption button take their whole
    // size; the window frame is of the caption buttons' silver; the window comes up centred on
    // the whole screen.
    void edgesFramesAndCentring() {
        form_->SetCaption("Kwarx #1 ");
        form_->SetPosition(TPosition::poScreenCenter);
        auto* bar = new TMSOfficeCaption(form_.get(), "MSOfficeCaption1");
        auto* section =
            new TToolbarButton97(form_->Client(), "ToolbarButton9710", "Index", {4, 4, 79, 22});
        form_->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        // The full geometry, not the available one, so space taken by a desktop panel doesn't
        // shift the expected centre.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(form_->pos(), QPoint((screen.width() - form_->width()) / 2,
                                      (screen.height() - form_->height()) / 2));

        QTest::mouseMove(section, QPoint(20, 10));
        // The edge appears only under the pointer, so the grab has to wait until the hover has
        // arrived.
        QTRY_VERIFY(section->underMouse());
        const QImage hovered = section->grab().toImage();
        const QColor white(Qt::white);
        const QColor shadow(128, 128, 128);
        // The button is 79 by 22, so column 78 and row 21 are its last. White at the top and left
        // with grey at the bottom and right makes it look raised, and sampling the outermost
        // pixels shows that the edge fills the whole size.
        QCOMPARE(QColor(hovered.pixel(10, 0)), white);
        QCOMPARE(QColor(hovered.pixel(0, 10)), white);
        QCOMPARE(QColor(hovered.pixel(78, 10)), shadow);
        QCOMPARE(QColor(hovered.pixel(10, 21)), shadow);

        // Simply the first button found in the bar; the checks below need its size and edges, not
        // what it does.
        QAbstractButton* close = bar->findChildren<QAbstractButton*>().constFirst();
        const QImage button = close->grab().toImage();
        QCOMPARE(close->size(), QSize(16, 14));
        QCOMPARE(QColor(button.pixel(7, 0)), white);
        // In a 16 by 14 button column 15 and row 13 are the outer edge, which is black. The grey
        // line lies one pixel further in, at column 14.
        QCOMPARE(QColor(button.pixel(15, 7)), QColor(Qt::black));
        QCOMPARE(QColor(button.pixel(7, 13)), QColor(Qt::black));
        QCOMPARE(QColor(button.pixel(14, 7)), shadow);

        const QImage frame = form_->grab().toImage();
        // Column 2 is the innermost of the 3 border pixels, column 0 the outermost on the left.
        // Row 100 is far from the corners, where the edges meet.
        QCOMPARE(QColor(frame.pixel(2, 100)), QColor(192, 192, 192));
        QCOMPARE(QColor(frame.pixel(0, 100)), QColor(223, 223, 223));
        QCOMPARE(QColor(frame.pixel(form_->width() - 1, 100)), QColor(Qt::black));
    }

    // The system menu opens from a right click on the bar, from Alt+Space and from a click on
    // the icon; a second click on the icon, as a double click, closes the window.
    void systemMenuOpensThreeWaysAndDoubleClickCloses() {
        form_->SetBorderIcons(biSystemMenu | biMinimize);
        form_->SetCaption("Kwarx #1 ");
        auto* bar = new TMSOfficeCaption(form_.get(), "MSOfficeCaption1");
        // An icon is needed for the left click part: the point 8,9 used there is meant to fall on
        // it.
        QPixmap icon(16, 16);
        icon.fill(Qt::red);
        bar->SetIcon(QIcon(icon));
        form_->Show();
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        // Looks the popup up afresh at each call and accepts only one named SystemMenu, so some
        // other open popup is not taken for it.
        auto openMenu = [] {
            QWidget* popup = QApplication::activePopupWidget();
            return popup && popup->objectName() == "SystemMenu" ? popup : nullptr;
        };
        // Far to the right of the icon, so this is a click on the bar itself.
        QTest::mouseClick(bar, Qt::RightButton, {}, QPoint(150, 9));
        QTRY_VERIFY(openMenu());
        openMenu()->close();
        QTRY_VERIFY(!openMenu());
        // Sent to the form and not to the bar, as the shortcut has to work wherever the focus is
        // in the window.
        QTest::keyClick(form_.get(), Qt::Key_Space, Qt::AltModifier);
        QTRY_VERIFY(openMenu());
        openMenu()->close();
        QTRY_VERIFY(!openMenu());

        // The press alone opens the menu, and the form must still be there afterwards: one click
        // never closes it.
        QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(8, 9));
        QTRY_VERIFY(openMenu());
        QVERIFY(form_->isVisible());
        QWidget* menu = openMenu();
        // While a popup is open it receives the mouse, so the release is sent to the menu. The
        // point is still the one on the icon, taken from the bar's coordinates to the screen's and
        // from there to the menu's.
        QTest::mouseRelease(menu, Qt::LeftButton, {},
                            menu->mapFromGlobal(bar->mapToGlobal(QPoint(8, 9))));
        // The release that ends the first click must not dismiss the menu, or the second press
        // would have nothing to arrive at.
        QVERIFY(openMenu());
        // The second press lands on the icon too but reaches the menu, which has to recognise the
        // place and close the window as well as itself.
        QTest::mousePress(menu, Qt::LeftButton, {},
                          menu->mapFromGlobal(bar->mapToGlobal(QPoint(8, 9))));
        QTRY_VERIFY(!form_->isVisible());
        QVERIFY(!openMenu());
    }

    // A super bevel's edges as wide as it is told: a lowered box two pixels wide, an etched
    // frame.
    void superBevelEdges() {
        // A plain parent in an unusual colour, so that pixels the bevels leave alone can be told
        // from those they paint. It deletes both bevels when it goes out of scope.
        QWidget back;
        back.resize(20, 10);
        QPalette palette = back.palette();
        palette.setColor(QPalette::Window, QColor(1, 2, 3));
        back.setPalette(palette);
        back.setAutoFillBackground(true);
        auto* box = new TSuperBevel(&back, "SuperBevel1", {0, 0, 10, 10},
                                    TSuperBevel::TShape::sbBox, TSuperBevel::TStyle::sbLowered);
        box->SetBevelWidth(2);
        new TSuperBevel(&back, "SuperBevel2", {10, 0, 10, 10}, TSuperBevel::TShape::sbFrame,
                        TSuperBevel::TStyle::sbLowered);
        const QImage shot = back.grab().toImage();
        const QRgb shadow = qRgb(128, 128, 128);
        const QRgb light = qRgb(255, 255, 255);
        const QRgb inside = qRgb(1, 2, 3);
        // The box covers columns 0 to 9 with edges two pixels wide: 0,0 and 1,1 are shadow, 2,2 is
        // already inside, 8,8 and 9,9 are light, and the top right corner 9,0 goes to the light
        // side. The frame starts at column 10 and is a pair of one-pixel lines: shadow then light
        // at 10,0 and 11,1, and the same order again at 18,8 and 19,9. Its middle, 14,5, is left
        // unpainted.
        const struct {
            QPoint at;
            QRgb colour;
        } expected[] = {{{0, 0}, shadow},  {{1, 1}, shadow}, {{2, 2}, inside},  {{9, 9}, light},
                        {{8, 8}, light},   {{9, 0}, light},  {{10, 0}, shadow}, {{11, 1}, light},
                        {{18, 8}, shadow}, {{19, 9}, light}, {{14, 5}, inside}};
        for (const auto& e : expected)
            QVERIFY2(shot.pixel(e.at) == e.colour,
                     qPrintable(QStringLiteral("at %1,%2").arg(e.at.x()).arg(e.at.y())));
    }

    void trayClickBringsTheOwnerForwardFirst() {
        TWinTaskbar tray(form_.get(), "WinTaskbar1", QIcon());
        form_->Show();
        form_->showMinimized();
        bool ownerWasRestored = false;
        // The flag is set inside the handler, so it tells whether the form was restored before the
        // handler ran and not merely by the time Click returned.
        tray.OnClick = [&] { ownerWasRestored = !form_->isMinimized(); };
        tray.Click();
        QVERIFY(ownerWasRestored);
        // Errors of the handler go to the error box, not further.
        tray.OnClick = [] { throw Error("Cannot make a visible window modal"); };
        // An exception leaving Click would fail the test. It has to end at the application's error
        // presenter, which init made silent.
        tray.Click();
    }

    void jpegImageSizesItselfAndKeepsItsPictureOnFailure() {
        QTemporaryDir dir;
        QImage source(64, 32, QImage::Format_RGB32);
        source.fill(Qt::darkCyan);
        // The picture is made on the spot, so its size of 64 by 32 is known without any file from
        // the program.
        QVERIFY(source.save(dir.filePath("a.jpg"), "JPEG"));
        auto* picture = new TJPEGImage(form_->Client(), "JPEGImage2", {41, 40, 439, 80});
        picture->SetAutoSize(true);
        picture->SetFileName(dir.filePath("a.jpg"));
        // With automatic sizing the 439 by 80 given above shrinks to the picture, while the
        // position 41,40 stays.
        QCOMPARE(picture->geometry(), QRect(41, 40, 64, 32));
        QVERIFY_THROWS_EXCEPTION(Error, picture->SetFileName(dir.filePath("missing.cdm")));
        // The failed load threw, yet the earlier picture is still in place; the control must not
        // drop it before the new one has been read.
        QCOMPARE(picture->Picture().size(), QSize(64, 32));
        // With 300 letters after the directory the path is longer than the 255 characters the
        // message quotes, so the cut becomes visible.
        const QString longName = dir.path() + "/" + QString(300, 'x');
        try {
            picture->SetFileName(longName);
        } catch (const Error& e) {
            QCOMPARE(e.message(), "Cannot open file " + longName.left(255));
        }
    }

    void logoTileLetsTheKeyColourThrough() {
        // One row of four pixels on a tile of the same size, so each can be checked by itself.
        // Pixels 0 and 2 have the key colour; red and black must survive.
        QImage logo(4, 1, QImage::Format_RGB32);
        logo.setPixel(0, 0, qRgb(0, 152, 72));
        logo.setPixel(1, 0, qRgb(255, 0, 0));
        logo.setPixel(2, 0, qRgb(0, 152, 72));
        logo.setPixel(3, 0, qRgb(0, 0, 0));
        auto* tile = new TwiaTile(form_->Client(), "wiaTile2", {0, 0, 4, 1}, logo);
        tile->SetTransparentColor(QColor(0, 152, 72));
        // White is neither the key colour nor one of the kept ones, so a white pixel can only be
        // the form showing through.
        form_->SetColor(Qt::white);
        form_->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        // The client area is grabbed, not the tile, because what lies behind the tile has to be in
        // the picture.
        const QImage shot = form_->Client()->grab(QRect(0, 0, 4, 1)).toImage();
        QCOMPARE(QColor(shot.pixel(0, 0)), QColor(Qt::white));
        QCOMPARE(QColor(shot.pixel(1, 0)), QColor(Qt::red));
        QCOMPARE(QColor(shot.pixel(2, 0)), QColor(Qt::white));
        QCOMPARE(QColor(shot.pixel(3, 0)), QColor(Qt::black));
    }

    // Through a screen reader's actions the buttons act as a click does, later, and only
    // where the mouse could reach them; a menu button drops its menu, which is its child.
    void buttonsActForScreenReadersAsForTheMouse() {
        auto* plain =
            new TToolbarButton97(form_->Client(), "ToolbarButton976", "Hacker", {4, 4, 79, 22});
        auto* dropping =
            new TToolbarButton97(form_->Client(), "ToolbarButton973", "Artykuły", {4, 30, 79, 22});
        auto* menu = new QMenu(form_.get());
        menu->addAction("Biologiczny procesor");
        menu->addAction("Piekielny trójkąt");
        dropping->SetDropdownMenu(menu);
        auto* oskel = new TOskelButton(form_->Client(), "OskelButton3", "Zdjęcie", {4, 60, 73, 25});
        QStringList clicked;
        // The type is spelled out because the pointers are of two different classes. The button is
        // captured by value, since b changes with each pass, while the list is shared by
        // reference.
        for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{plain, dropping, oskel})
            connect(b, &QAbstractButton::clicked, this, [&clicked, b] { clicked << b->text(); });
        const auto actions = [](QWidget* w) {
            return QAccessible::queryAccessibleInterface(w)->actionInterface();
        };
        // A button on a form not yet shown offers no actions, the same rule that is checked for
        // hidden and disabled ones at the end.
        QVERIFY(actions(plain)->actionNames().isEmpty()); // not on screen yet
        form_->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));

        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(dropping);
        QCOMPARE(face->role(), QAccessible::ButtonMenu);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Artykuły"));
        QCOMPARE(face->text(QAccessible::Description), QStringLiteral("Otwiera menu"));
        QVERIFY(face->state().hasPopup);
        // The only child is the menu, which takes its name from the button, and its own two
        // children are the two entries added above.
        QCOMPARE(face->childCount(), 1);
        QCOMPARE(face->child(0)->role(), QAccessible::PopupMenu);
        QCOMPARE(face->child(0)->text(QAccessible::Name), QStringLiteral("Artykuły"));
        QCOMPARE(face->child(0)->childCount(), 2);
        QCOMPARE(face->indexOfChild(face->child(0)), 0);
        QCOMPARE(QAccessible::queryAccessibleInterface(plain)->role(), QAccessible::Button);
        QCOMPARE(QAccessible::queryAccessibleInterface(plain)->childCount(), 0);

        actions(plain)->doAction(QAccessibleActionInterface::pressAction());
        actions(oskel)->doAction(QAccessibleActionInterface::pressAction());
        // Nothing has run yet: the actions only queue the clicks. They arrive once events are
        // processed, in the order they were asked for.
        QVERIFY(clicked.isEmpty());
        QTRY_COMPARE(clicked, (QStringList{"Hacker", "Zdjęcie"}));

        QVERIFY(actions(dropping)->actionNames().contains(
            QAccessibleActionInterface::showMenuAction()));
        // The menu runs until it closes: what it shows is looked at from inside, then it closes.
        bool dropped = false;
        // Started before the action, because the open menu holds up the code that dropped it. The
        // lambda also checks that the button looks pressed while the menu is open.
        QTimer::singleShot(200, menu, [&] {
            dropped = menu->isVisible() && dropping->isDown();
            menu->close();
        });
        actions(dropping)->doAction(QAccessibleActionInterface::showMenuAction());
        QTRY_VERIFY(dropped);
        // The button must come up again after the menu has closed, or it would stay drawn as
        // pressed.
        QTRY_VERIFY(!dropping->isDown());
        QCOMPARE(clicked.size(), 2); // dropping the menu is no click

        // One button is hidden and the other disabled, so each condition has to stop the action by
        // itself.
        oskel->hide();
        plain->setEnabled(false);
        actions(oskel)->doAction(QAccessibleActionInterface::pressAction());
        actions(plain)->doAction(QAccessibleActionInterface::pressAction());
        // Clicks come late, so the test gives a wrong one time to arrive before counting.
        QTest::qWait(50);
        QCOMPARE(clicked.size(), 2);
    }

    void customControlsSpeakToScreenReaders() {
        auto* bar = new TGradPan(form_->Client(), "GradPan1", "Poradnik Hackera", {0, 0, 273, 25});
        auto* oskel = new TOskelButton(form_->Client(), "OskelButton5", "Zapisz", {0, 30, 73, 25});
        form_->SetCaption("Ustawienia ");
        auto* caption = new TMSOfficeCaption(form_.get(), "MSOfficeCaption1");
        // Given neither a picture nor a description, so it reports itself as a graphic with an
        // empty name.
        auto* picture = new TJPEGImage(form_->Client(), "JPEGImage1", {0, 60, 105, 100});
        auto* logo = new TwiaTile(form_->Client(), "wiaTile2", {0, 24, 90, 81}, QImage());
        // A picture has no text to take a name from, so name and description are attached here.
        // The tile's image is empty, which shows that neither depends on it.
        DescribePicture(logo, "Logo Kwarx", "Niebieska tabliczka ze złotą literą K");
        struct Row {
            QWidget* widget;
            QAccessible::Role role;
            QString name;
        };
        // One row for each control with the role and name it has to report. The title bar passes
        // on the form's caption unchanged, trailing space included, so the expected name has that
        // space too.
        for (const Row& row : {Row{bar, QAccessible::StaticText, "Poradnik Hackera"},
                               Row{oskel, QAccessible::Button, "Zapisz"},
                               Row{caption, QAccessible::TitleBar, "Ustawienia "},
                               Row{picture, QAccessible::Graphic, ""},
                               Row{logo, QAccessible::Graphic, "Logo Kwarx"}}) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(row.widget);
            QVERIFY(face);
            QCOMPARE(face->role(), row.role);
            QCOMPARE(face->text(QAccessible::Name), row.name);
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(logo)->text(QAccessible::Description),
                 QStringLiteral("Niebieska tabliczka ze złotą literą K"));
    }
};

QTEST_MAIN(TestComponents)
#include "test_components.moc"
