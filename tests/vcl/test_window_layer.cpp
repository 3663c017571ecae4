#include "platform/Error.h"
#include "vcl/ErrorBox.h"
#include "vcl/Fonts.h"
#include "vcl/TApplication.h"
#include "vcl/TBevel.h"
#include "vcl/TForm.h"
#include "vcl/TLabel.h"
#include "vcl/TNotebook.h"
#include "vcl/TRichEdit.h"

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <new>

namespace {

struct PlainForm : TForm {
    PlainForm() : TForm(QStringLiteral("Plain")) { SetClientSize(200, 100); }
};

struct BrokenDefinition : TForm {
    BrokenDefinition() : TForm(QStringLiteral("Broken")) { throw Error("Device not ready"); }
};

struct FailingCreation : TForm {
    FailingCreation() : TForm(QStringLiteral("Failing")) {
        OnCreate = [] { throw Error("Cannot open file x.cdm"); };
    }
};

// A definition that lost a component its creation handler relies on.
struct MissingComponent : TForm {
    QWidget* Shown = nullptr;
    QWidget* Lost = nullptr;
    bool reachedTheEnd = false;
    MissingComponent() : TForm(QStringLiteral("Missing")) {
        Shown = new QWidget(Client());
        OnCreate = [this] {
            RequireComponents({Shown, Lost});
            reachedTheEnd = true;
        };
    }
};

PlainForm* First = nullptr;
PlainForm* Second = nullptr;
PlainForm* Splash = nullptr;
BrokenDefinition* Broken = nullptr;
FailingCreation* Failing = nullptr;
MissingComponent* Missing = nullptr;

} // namespace

class TestWindowLayer : public QObject {
    Q_OBJECT
    std::unique_ptr<TApplication> app_;
    QStringList boxes_;

private slots:
    void init() {
        boxes_.clear();
        app_ = std::make_unique<TApplication>();
        app_->SetTitle("Kwarx #1");
        app_->SetErrorPresenter(
            [this](const QString& title, const QString& text) { boxes_ << title + "|" + text; });
    }
    void cleanup() { app_.reset(); }

    void firstCreatedWindowIsTheMainOne() {
        app_->AdoptForm(Splash, std::make_unique<PlainForm>());
        app_->CreateForm(First);
        app_->CreateForm(Second);
        QCOMPARE(app_->MainForm(), static_cast<TForm*>(First));
        QVERIFY(First->IsMainForm() && !Second->IsMainForm() && !Splash->IsMainForm());
        app_->DestroyForms();
        QVERIFY(!First && !Second && !Splash);
    }

    void definitionErrorsReachTheCaller() {
        QVERIFY_THROWS_EXCEPTION(Error, app_->CreateForm(Broken));
        QVERIFY(boxes_.isEmpty());
        QVERIFY(!app_->MainForm());
    }

    void creationHandlerErrorsGoToTheErrorBox() {
        app_->CreateForm(Failing);
        QVERIFY(Failing);
        QCOMPARE(boxes_, QStringList{"Kwarx #1|Cannot open file x.cdm."});
    }

    void aMissingComponentStopsTheCreationHandler() {
        app_->CreateForm(Missing);
        QVERIFY(Missing && !Missing->reachedTheEnd);
        QCOMPARE(boxes_, QStringList{"Kwarx #1|Missing lacks a component of its definition."});
    }

    void errorBoxText_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << "No MCI device open"
                               << "No MCI device open.";
        QTest::newRow("already a full stop") << "Koniec."
                                             << "Koniec..";
        QTest::newRow("empty") << ""
                               << ".";
    }
    void errorBoxText() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        app_->Handle([&] { throw Error(message); });
        app_->Handle([] { throw std::runtime_error("bad"); });
        QCOMPARE(boxes_, QStringList({"Kwarx #1|" + shown, "Kwarx #1|bad."}));
    }

    // The error box: a dialog without minimise or maximise box, one plain "OK", and a long path
    // wrapped inside the box instead of cut at its edge.
    void errorBoxIsAPlainDialogThatWrapsLongPaths() {
        const QString path =
            "/home/czytelnik/" + QString(40, 'k') + "/" + QString(200, 'x') + "/PODST/podst3.cdm";
        bool looked = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<ErrorBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            looked = true;
            QCOMPARE(box->windowTitle(), QStringLiteral("Kwarx #1"));
            QCOMPARE(box->windowType(), Qt::Dialog);
            QVERIFY(!(box->windowFlags() &
                      (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            const auto buttons = box->findChildren<QPushButton*>();
            QCOMPARE(buttons.size(), 1);
            QCOMPARE(buttons[0]->text(), QStringLiteral("OK"));
            QVERIFY(buttons[0]->icon().isNull());
            QVERIFY(!box->findChild<QLabel*>("icon")->pixmap().isNull());
            auto* text = box->findChild<QWidget*>("text");
            QVERIFY(box->rect().contains(text->geometry()));
            QVERIFY(text->width() <= ErrorBox::kMaxTextWidth);
            QVERIFY(text->height() >= 4 * text->fontMetrics().height());
            buttons[0]->click();
        });
        ShowErrorBox("Kwarx #1", "Cannot open file " + path + ".");
        QVERIFY(looked);
    }

    // A short message starts beside the icon, however wide the caption makes the box; the box
    // is transient for the window it comes over (here the splash of a start-up), and an
    // iconified box comes back at once, since nothing else can be clicked while it is open.
    void errorBoxStandsBesideTheIconOverItsWindow() {
        app_->AdoptForm(Splash, std::make_unique<PlainForm>());
        Splash->Show();
        bool looked = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<ErrorBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            looked = true;
            auto closeBox = qScopeGuard([box] { box->accept(); });
            QCOMPARE(box->parentWidget(), static_cast<QWidget*>(Splash));
            const QRect icon = box->findChild<QLabel*>("icon")->geometry();
            const QRect text = box->findChild<QWidget*>("text")->geometry();
            QVERIFY2(text.left() - icon.right() <= 16,
                     qPrintable(QString("text at %1, icon ends at %2 in a box %3 wide")
                                    .arg(text.left())
                                    .arg(icon.right())
                                    .arg(box->width())));
            box->setWindowState(Qt::WindowMinimized);
            QTRY_VERIFY(!box->isMinimized() && box->isVisible());
        });
        ShowErrorBox("Kwarx #1", "Empty input file.");
        QVERIFY(looked);
    }

    // Memory running out anywhere is told in the runtime's words, never by a type name.
    void outOfMemoryIsSaidSo() {
        app_->Handle([] { throw std::bad_alloc(); });
        QCOMPARE(boxes_, QStringList{"Kwarx #1|Out of memory."});
    }

    void modalShowingAndActivation() {
        app_->CreateForm(First);
        app_->CreateForm(Second);
        int activations = 0;
        First->OnActivate = [&] { ++activations; };
        First->Show();
        First->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(First));
        QTRY_COMPARE(activations, 1);

        bool modal = false;
        QTimer::singleShot(0, [&] {
            modal = QApplication::activeModalWidget() == Second;
            app_->Handle([&] { app_->ShowModal(Second); }); // already visible
            Second->Close();
        });
        QCOMPARE(app_->ShowModal(Second), mrCancel);
        QVERIFY(modal);
        QVERIFY(!Second->isVisible());
        QVERIFY(First->isVisible());
        QCOMPARE(boxes_, QStringList{"Kwarx #1|Cannot make a visible window modal."});
        // Focus returning from the modal window is no activation of the main window.
        QTRY_VERIFY(First->isActiveWindow());
        QTest::qWait(50);
        QCOMPARE(activations, 1);
    }

    void keyPreviewSeesEachKeyOnceBeforeTheControl() {
        app_->CreateForm(First);
        auto* edit = new QLineEdit(First->Client());
        First->SetKeyPreview(true);
        QStringList seen;
        First->OnKeyDown = [&](int key, Qt::KeyboardModifiers m) {
            seen << QString::number(key) + (m & Qt::ShiftModifier ? "+shift" : "") + "@" +
                        edit->text();
        };
        First->Show();
        QVERIFY(QTest::qWaitForWindowActive(First));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A);
        QTest::keyClick(edit, Qt::Key_F2, Qt::ShiftModifier); // unhandled: travels up the parents
        QTest::keyClick(edit, Qt::Key_F2);
        // The Shift key itself goes down first, as on a real keyboard.
        QCOMPARE(seen, QStringList({QString::number(Qt::Key_A) + "@",
                                    QString::number(Qt::Key_Shift) + "+shift@a",
                                    QString::number(Qt::Key_F2) + "+shift@a",
                                    QString::number(Qt::Key_F2) + "@a"}));
        First->SetKeyPreview(false);
        QTest::keyClick(edit, Qt::Key_F2);
        QCOMPARE(seen.size(), 4);
    }

    // Controls added after key preview was turned on are previewed too, a window without key
    // preview is left alone, and a control moved to another window leaves the preview.
    void keyPreviewCoversLaterControlsOfItsOwnWindowOnly() {
        app_->CreateForm(First);
        app_->CreateForm(Second);
        First->SetKeyPreview(true);
        QStringList seen;
        First->OnKeyDown = [&](int key, Qt::KeyboardModifiers) {
            seen << QKeySequence(key).toString();
        };
        Second->OnKeyDown = [&](int key, Qt::KeyboardModifiers) {
            seen << "second:" + QKeySequence(key).toString();
        };
        auto* panel = new QWidget(First->Client());
        auto* later = new QLineEdit(panel);
        auto* elsewhere = new QLineEdit(Second->Client());
        First->Show();
        Second->Show();
        QVERIFY(QTest::qWaitForWindowExposed(First));
        QVERIFY(QTest::qWaitForWindowExposed(Second));
        QTest::keyClick(later, Qt::Key_F2);
        QTest::keyClick(elsewhere, Qt::Key_F3);
        later->setParent(Second->Client());
        QTest::keyClick(later, Qt::Key_F4);
        QCOMPARE(seen, QStringList{"F2"});
    }

    void closingHidesOrEnds() {
        app_->CreateForm(First);
        app_->CreateForm(Second);
        int closes = 0;
        Second->OnClose = [&] { ++closes; };
        Second->Show();
        Second->Close();
        QVERIFY(!Second->isVisible());
        QCOMPARE(closes, 1);
        First->Show();
        QTimer::singleShot(0, [&] { First->Close(); });
        QCOMPARE(QApplication::exec(), 0);
    }

    // However the font reaches a label, directly or from its window, it sizes itself to it.
    void labelSizesItselfOnEveryFontChange() {
        QWidget window;
        auto* bySetter = new TLabel(&window, "a", "Ładuję...", {0, 0});
        auto* byQt = new TLabel(&window, "b", "Ładuję...", {0, 30});
        auto* inherited = new TLabel(&window, "c", "Ładuję...", {0, 60});
        auto* fixed = new TLabel(&window, "d", "Ładuję...", {0, 90});
        fixed->SetFixedGeometry(QRect(0, 90, 40, 10), Qt::AlignLeft, false);
        const QSize before = bySetter->size();
        bySetter->SetFont(ArialFont(19, fsBold));
        byQt->setFont(ArialFont(19, fsBold));
        window.setFont(ArialFont(19, fsBold));
        QVERIFY(bySetter->size() != before);
        QCOMPARE(byQt->size(), bySetter->size());
        QCOMPARE(inherited->size(), bySetter->size());
        QCOMPARE(fixed->size(), QSize(40, 10));
    }

    // MS Sans Serif at scale 1 is the crisp bitmap face with its old metrics; where the bitmap
    // face has no style of its own, an unsmoothed fully hinted Liberation Sans; scaled up, a
    // smoothed vector face. Arial is always Liberation Sans.
    void fonts_data() {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("crisp");
        QTest::addColumn<int>("lineHeight");
        QTest::newRow("MS Sans Serif 11")
            << MsSansSerifFontAtScale(1, 11) << "MS Sans Serif" << true << 13;
        QTest::newRow("MS Sans Serif 11 bold")
            << MsSansSerifFontAtScale(1, 11, fsBold) << "Liberation Sans" << true << 0;
        QTest::newRow("MS Sans Serif 11 at scale 2")
            << MsSansSerifFontAtScale(2, 11) << "Liberation Sans" << false << 0;
        QTest::newRow("Arial 13 bold") << ArialFont(13, fsBold) << "Liberation Sans" << false << 0;
    }
    void fonts() {
        QFETCH(QFont, font);
        QFETCH(QString, family);
        QFETCH(bool, crisp);
        QFETCH(int, lineHeight);
        QCOMPARE(QFontInfo(font).family(), family);
        if (lineHeight) {
            const QFontMetrics metrics(font);
            QCOMPARE(metrics.height(), lineHeight);
            QCOMPARE(metrics.ascent(), 11);
        }
        QImage image(200, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(2, 15, "Ustawienia Dźwięki Muzyka");
        painter.end();
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                colours.insert(image.pixel(x, y));
        QCOMPARE(colours.size() == 2, crisp);

        // Every letter its own glyph: no face may join the "TM" of "HTML" into one sign.
        QTextLayout layout(QStringLiteral("HTML"), font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        qsizetype glyphs = 0;
        for (const QGlyphRun& run : layout.glyphRuns())
            glyphs += run.glyphIndexes().size();
        QCOMPARE(glyphs, 4);
    }

    // The edges of a bevel: which colour each corner and side takes.
    void bevelEdges_data() {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("style");
        QTest::addColumn<QList<QPoint>>("points");
        QTest::addColumn<QList<QRgb>>("colours");
        const QRgb shadow = qRgb(128, 128, 128);
        const QRgb light = qRgb(255, 255, 255);
        const QRgb inside = qRgb(1, 2, 3);
        // A 10 x 6 bevel: corners, then a point inside.
        QTest::newRow("lowered box") << int(TBevelShape::bsBox) << int(TBevelStyle::bsLowered)
                                     << QList<QPoint>{{0, 0}, {9, 0}, {0, 5}, {9, 5}, {4, 3}}
                                     << QList<QRgb>{shadow, light, light, light, inside};
        QTest::newRow("raised box") << int(TBevelShape::bsBox) << int(TBevelStyle::bsRaised)
                                    << QList<QPoint>{{0, 0}, {9, 0}, {0, 5}, {9, 5}, {4, 3}}
                                    << QList<QRgb>{light, shadow, shadow, shadow, inside};
        QTest::newRow("lowered frame")
            << int(TBevelShape::bsFrame) << int(TBevelStyle::bsLowered)
            << QList<QPoint>{{0, 0}, {1, 1}, {8, 4}, {9, 5}, {8, 0}, {4, 3}}
            << QList<QRgb>{shadow, light, shadow, light, shadow, inside};
        QTest::newRow("lowered top line")
            << int(TBevelShape::bsTopLine) << int(TBevelStyle::bsLowered)
            << QList<QPoint>{{0, 0}, {9, 0}, {0, 1}, {9, 1}, {4, 3}}
            << QList<QRgb>{shadow, shadow, light, light, inside};
    }
    void bevelEdges() {
        QFETCH(int, shape);
        QFETCH(int, style);
        QFETCH(QList<QPoint>, points);
        QFETCH(QList<QRgb>, colours);
        QWidget back;
        back.resize(10, 6);
        QPalette palette = back.palette();
        palette.setColor(QPalette::Window, QColor(1, 2, 3));
        back.setPalette(palette);
        back.setAutoFillBackground(true);
        new TBevel(&back, "Bevel1", {0, 0, 10, 6}, TBevelShape(shape), TBevelStyle(style));
        const QImage shot = back.grab().toImage();
        for (int i = 0; i < points.size(); ++i)
            QVERIFY2(shot.pixel(points[i]) == colours[i],
                     qPrintable(QStringLiteral("at %1,%2").arg(points[i].x()).arg(points[i].y())));
    }

    // A screen reader reads a text box's whole text before it is ever shown, and cannot
    // change it; where a character stands it learns once the box is on screen. A text given
    // by its source is read from it once, when first needed.
    // A screen reader that reads a text box sentence by sentence, each from where the last
    // ended, gets the whole text and never an empty sentence: blank lines go with the sentence
    // before them, or with the one after them at the top of the text.
    void textBoxGivesNoEmptySentences_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("blank lines between paragraphs")
            << QStringList{QStringLiteral("Pierwsze zdanie. Drugie."), QString(), QString(),
                           QStringLiteral("Trzecie")};
        QTest::newRow("blank lines first and last") << QStringList{
            QString(), QStringLiteral("  "), QStringLiteral("Jedno zdanie."), QString(), QString()};
        QTest::newRow("one line") << QStringList{QStringLiteral("Zażółć gęślą jaźń.")};
    }
    void textBoxGivesNoEmptySentences() {
        QFETCH(QStringList, lines);
        app_->CreateForm(First);
        auto* box = new TRichEdit(First->Client(), QStringLiteral("RichEdit1"));
        box->SetLines(lines);
        QAccessibleTextInterface* text =
            QAccessible::queryAccessibleInterface(box)->textInterface();
        QVERIFY(text);
        const QString whole = lines.join(QLatin1Char('\n'));
        QString read;
        int sentences = 0;
        for (int offset = 0; offset < whole.size() && sentences <= whole.size(); ++sentences) {
            int start = -1, end = -1;
            const QString sentence =
                text->textAtOffset(offset, QAccessible::SentenceBoundary, &start, &end);
            QVERIFY2(!sentence.trimmed().isEmpty(), qPrintable(QString::number(offset)));
            QCOMPARE(start, offset);
            QCOMPARE(sentence, whole.mid(start, end - start));
            read += sentence;
            offset = end;
        }
        QCOMPARE(read, whole);
    }

    void textBoxReadsItsWholeTextToScreenReaders_data() {
        QTest::addColumn<bool>("fromSource");
        QTest::newRow("lines given") << false;
        QTest::newRow("lines read when first needed") << true;
    }
    void textBoxReadsItsWholeTextToScreenReaders() {
        QFETCH(bool, fromSource);
        app_->CreateForm(First);
        auto* box = new TRichEdit(First->Client(), QStringLiteral("RichEdit1"));
        box->setGeometry(0, 0, 200, 100);
        const QStringList lines{QStringLiteral("Biologiczny procesor"), QString(),
                                QStringLiteral("Zażółć gęślą jaźń.")};
        int reads = 0;
        if (fromSource)
            box->SetLines([&] {
                ++reads;
                return lines;
            });
        else
            box->SetLines(lines);
        box->setAccessibleName(QStringLiteral("Biologiczny procesor"));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
        QVERIFY(face);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Biologiczny procesor"));
        QAccessibleTextInterface* text = face->textInterface();
        QVERIFY(text);
        const QString whole = QStringLiteral("Biologiczny procesor\n\nZażółć gęślą jaźń.");
        QCOMPARE(text->characterCount(), int(whole.size()));
        QCOMPARE(text->text(0, -1), whole);
        QCOMPARE(text->text(22, 28), QStringLiteral("Zażółć"));
        QCOMPARE(text->text(-5, 1000), whole);
        int start = 0, end = 0;
        QCOMPARE(text->textAtOffset(24, QAccessible::WordBoundary, &start, &end),
                 QStringLiteral("Zażółć"));
        QVERIFY(!face->editableTextInterface());
        QVERIFY(face->state().readOnly && face->state().multiLine);
        QVERIFY(!face->state().focusable);
        QVERIFY(text->characterRect(0).isEmpty());

        First->Show();
        QVERIFY(QTest::qWaitForWindowExposed(First));
        QCOMPARE(box->TextView()->toPlainText(), whole); // the laid-out text has the same offsets
        const QRect letter = text->characterRect(24);
        QVERIFY(!letter.isEmpty());
        QCOMPARE(text->offsetAtPoint(letter.center()), 24);
        text->setCursorPosition(5);
        QCOMPARE(text->cursorPosition(), 5);
        QCOMPARE(box->TextView()->textCursor().position(), 0); // nothing moved on screen
        QCOMPARE(box->Lines(), lines);
        QCOMPARE(reads, fromSource ? 1 : 0);
    }

    void notebookShowPageFocusSteps() {
        app_->CreateForm(First);
        auto* book = new TNotebook(First->Client(), "book");
        book->setGeometry(0, 0, 200, 100);
        auto* one = new QLineEdit(book->AddPage("one"));
        TPage* two = book->AddPage("two");
        auto* inTwo = new QLineEdit(two);
        book->AddPage("three"); // nothing focusable
        int changes = 0;
        book->OnPageChanged = [&] { ++changes; };
        First->Show();
        QVERIFY(QTest::qWaitForWindowActive(First));
        one->setFocus();
        book->SetPageIndex(1);
        QCOMPARE(changes, 1);
        QVERIFY(inTwo->hasFocus());
        book->SetPageIndex(2);
        QVERIFY(book->hasFocus());
        for (int same : {2, -1, 3})
            book->SetPageIndex(same);
        QCOMPARE(changes, 2);
        QCOMPARE(book->PageIndex(), 2);
    }
};

QTEST_MAIN(TestWindowLayer)
#include "test_window_layer.moc"
