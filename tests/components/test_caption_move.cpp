// The Move of the system menu, driven with the real pointer and keyboard of an Xvfb server under
// openbox: the pointer goes to the caption bar, the arrow keys and the pointer move the window,
// Return or a click ends the move, Escape puts the window back, and the pointer and keyboard are
// free again afterwards: a button takes a click, a drag on the caption bar moves the window.
#include "../support/XvfbSession.h"

#include "components/CaptionMove.h"
#include "components/TMSOfficeCaption.h"
#include "vcl/TApplication.h"
#include "vcl/TForm.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

namespace {

struct CaptionedForm : TForm {
    TMSOfficeCaption* Caption = nullptr;
    QPushButton* Button = nullptr;
    CaptionedForm() : TForm(QStringLiteral("Opcje")) {
        SetBorderIcons(biSystemMenu);
        SetClientSize(264, 126);
        SetCaption(QStringLiteral("Ustawienia "));
        Caption = new TMSOfficeCaption(this, QStringLiteral("MSOfficeCaption1"));
        Button = new QPushButton(QStringLiteral("OK"), Client());
        Button->setGeometry(80, 60, 100, 25);
    }
};

} // namespace

class TestCaptionMove : public QObject {
    Q_OBJECT
    QProcess windowManager_;
    std::unique_ptr<TApplication> application_;
    std::unique_ptr<CaptionedForm> form_;
    QString display_;

    // Chooses "Przenieś" in the system menu, opened by a right click on the caption bar.
    bool chooseMove() {
        const QPoint onBar = form_->Caption->mapToGlobal(QPoint(120, 8));
        if (!runXdotool({"mousemove", QString::number(onBar.x()), QString::number(onBar.y()),
                         "click", "3"}))
            return false;
        QMenu* menu = nullptr;
        if (!QTest::qWaitFor(
                [&] {
                    menu = form_->Caption->findChild<QMenu*>(QStringLiteral("SystemMenu"));
                    return menu && menu->isVisible();
                },
                5000)) {
            qWarning("no system menu");
            return false;
        }
        QTest::qWait(200);
        for (QAction* action : menu->actions())
            if (action->text() == QStringLiteral("Przenieś"))
                return ClickAt(display_, menu->mapToGlobal(menu->actionGeometry(action).center()));
        return false;
    }
    bool runXdotool(const QStringList& arguments) {
        QProcess tool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display_);
        tool.setProcessEnvironment(env);
        tool.start(QStringLiteral("xdotool"), arguments);
        return tool.waitForFinished(10000) && tool.exitCode() == 0;
    }
    QPoint barMiddle() const {
        return form_->Caption->mapToGlobal(form_->Caption->rect().center());
    }
    bool moving() const { return form_->Caption->findChild<CaptionMove*>() != nullptr; }
    // Free again: the window follows the pointer no more, and a click reaches a button.
    void checkReleased() {
        QTRY_VERIFY(!moving());
        QVERIFY(QWidget::mouseGrabber() == nullptr && QWidget::keyboardGrabber() == nullptr);
        const QPoint at = form_->pos();
        QVERIFY(MovePointer(display_, barMiddle() + QPoint(37, 23)));
        QTest::qWait(300);
        QCOMPARE(form_->pos(), at);
        int clicks = 0;
        auto connection = connect(form_->Button, &QPushButton::clicked, [&] { ++clicks; });
        QVERIFY(ClickAt(display_, form_->Button->mapToGlobal(form_->Button->rect().center())));
        QTRY_COMPARE(clicks, 1);
        disconnect(connection);
        // A drag on the caption bar moves the window by as much as the pointer, without a jump.
        const QPoint from = barMiddle();
        const QPoint before = form_->pos();
        QVERIFY(PressAt(display_, from));
        QTest::qWait(200);
        QVERIFY(MovePointer(display_, from + QPoint(15, 5)));
        QVERIFY(MovePointer(display_, from + QPoint(30, 10)));
        QTest::qWait(200);
        QVERIFY(ReleaseAt(display_, from + QPoint(30, 10)));
        QTRY_COMPARE(form_->pos(), before + QPoint(30, 10));
    }

private slots:
    void initTestCase() {
        QVERIFY(TestXvfb().running());
        display_ = TestXvfb().display();
        windowManager_.start(QStringLiteral("openbox"), {});
        QVERIFY(windowManager_.waitForStarted(5000));
        QTest::qWait(500);
    }
    void cleanupTestCase() {
        windowManager_.terminate();
        if (!windowManager_.waitForFinished(3000))
            windowManager_.kill();
    }
    void init() {
        application_ = std::make_unique<TApplication>();
        form_ = std::make_unique<CaptionedForm>();
        form_->move(200, 150);
        form_->Show();
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QTest::qWait(300);
    }
    void cleanup() {
        form_.reset();
        application_.reset();
    }

    void keysAndPointerMoveTheWindowAndReturnEndsTheMove() {
        QVERIFY(chooseMove());
        QTRY_VERIFY(moving());
        const QPoint start = form_->pos();
        QTRY_COMPARE(QCursor::pos(), barMiddle());
        for (const char* key : {"Right", "Right", "Down", "Left", "Down", "Down"})
            QVERIFY(PressKey(display_, key));
        const QPoint byKeys = start + QPoint(1, 3) * CaptionMove::kKeyStep;
        QTRY_COMPARE(form_->pos(), byKeys);
        QVERIFY(MovePointer(display_, QCursor::pos() + QPoint(40, -25)));
        QTRY_COMPARE(form_->pos(), byKeys + QPoint(40, -25));
        QVERIFY(PressKey(display_, "Return"));
        QTRY_VERIFY(!moving());
        QCOMPARE(form_->pos(), byKeys + QPoint(40, -25));
        checkReleased();
    }

    void aClickEndsTheMoveWhereTheWindowIs() {
        QVERIFY(chooseMove());
        QTRY_VERIFY(moving());
        const QPoint start = form_->pos();
        QTRY_COMPARE(QCursor::pos(), barMiddle());
        const QPoint to = QCursor::pos() + QPoint(-60, 45);
        QVERIFY(MovePointer(display_, to));
        QTRY_COMPARE(form_->pos(), start + QPoint(-60, 45));
        QVERIFY(ClickAt(display_, to));
        QTRY_VERIFY(!moving());
        QCOMPARE(form_->pos(), start + QPoint(-60, 45));
        checkReleased();
    }

    void escapePutsTheWindowBack() {
        QVERIFY(chooseMove());
        QTRY_VERIFY(moving());
        const QPoint start = form_->pos();
        QVERIFY(PressKey(display_, "Up"));
        QVERIFY(MovePointer(display_, barMiddle() + QPoint(70, 30)));
        QTRY_VERIFY(form_->pos() != start);
        QVERIFY(PressKey(display_, "Escape"));
        QTRY_COMPARE(form_->pos(), start);
        checkReleased();
    }
};

int main(int argc, char** argv) {
    return RunUnderXvfb<TestCaptionMove, QApplication>(argc, argv);
}

#include "test_caption_move.moc"
