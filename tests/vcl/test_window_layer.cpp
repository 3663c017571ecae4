#include "platform/Error.h"
#include "vcl/TApplication.h"
#include "vcl/TForm.h"
#include "vcl/TNotebook.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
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
