// The check box drawn with its own bitmaps: its states, what a click or the space bar does,
// what setting it from code does not do, its look and what assistive tools see.
#include "components/TBitCheckBox.h"
#include "vcl/TApplication.h"

#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

namespace {

using enum TCheckBoxState;

QImage solid(QColor colour) {
    QImage image(19, 14, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

const QColor kUncheckedColour(200, 0, 0);
const QColor kCheckedColour(0, 160, 0);
const QColor kGrayedColour(0, 0, 220);

QColor colourOf(TCheckBoxState state) {
    switch (state) {
    case cbUnchecked:
        return kUncheckedColour;
    case cbChecked:
        return kCheckedColour;
    case cbGrayed:
        break;
    }
    return kGrayedColour;
}

} // namespace

class TestBitCheckBox : public QObject {
    Q_OBJECT
    std::unique_ptr<TApplication> application_;
    std::unique_ptr<QWidget> window_;
    TBitCheckBox* box_ = nullptr;
    QList<TCheckBoxState> clicks_; // the state each run of OnClick saw

private slots:
    void init() {
        application_ = std::make_unique<TApplication>();
        window_ = std::make_unique<QWidget>();
        window_->resize(200, 40);
        QPalette palette = window_->palette();
        palette.setColor(QPalette::Window, Qt::white);
        palette.setColor(QPalette::WindowText, Qt::black);
        window_->setPalette(palette);
        window_->setAutoFillBackground(true);
        box_ = new TBitCheckBox(window_.get(), "Muzyka", "Odtwarzaj muzykę w tle",
                                QRect(10, 10, 160, 17));
        box_->SetGlyphs({solid(kUncheckedColour), solid(kCheckedColour), solid(kGrayedColour)});
        clicks_.clear();
        box_->OnClick = [this] { clicks_.append(box_->State()); };
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup() {
        window_.reset();
        application_.reset();
    }

    void settingTheStateRunsNoClick_data() {
        QTest::addColumn<TCheckBoxState>("from");
        QTest::addColumn<TCheckBoxState>("to");
        QTest::newRow("unchecked to checked") << cbUnchecked << cbChecked;
        QTest::newRow("checked to unchecked") << cbChecked << cbUnchecked;
        QTest::newRow("checked to grayed") << cbChecked << cbGrayed;
        QTest::newRow("grayed to unchecked") << cbGrayed << cbUnchecked;
        QTest::newRow("checked to checked") << cbChecked << cbChecked;
    }
    void settingTheStateRunsNoClick() {
        QFETCH(TCheckBoxState, from);
        QFETCH(TCheckBoxState, to);
        box_->SetState(from);
        QSignalSpy clicked(box_, &QAbstractButton::clicked);
        box_->SetState(to);
        QCOMPARE(box_->State(), to);
        QCOMPARE(box_->Checked(), to == cbChecked);
        QCOMPARE(clicked.count(), 0);
        QVERIFY(clicks_.isEmpty());
    }

    // A click or the space bar toggles first; OnClick then sees the new state.
    void userTogglesThenOnClickRuns_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<TCheckBoxState>("from");
        QTest::addColumn<TCheckBoxState>("to");
        for (const char* input : {"mouse on the glyph", "mouse on the caption", "space"}) {
            QTest::addRow("%s, unchecked", input) << QString(input) << cbUnchecked << cbChecked;
            QTest::addRow("%s, checked", input) << QString(input) << cbChecked << cbUnchecked;
            QTest::addRow("%s, grayed", input) << QString(input) << cbGrayed << cbChecked;
        }
    }
    void userTogglesThenOnClickRuns() {
        QFETCH(QString, input);
        QFETCH(TCheckBoxState, from);
        QFETCH(TCheckBoxState, to);
        box_->SetState(from);
        if (input == "space") {
            box_->setFocus();
            QTest::keyClick(box_, Qt::Key_Space);
        } else {
            const QPoint at =
                input == "mouse on the glyph" ? QPoint(9, 8) : box_->CaptionRect().center();
            QTest::mouseClick(box_, Qt::LeftButton, {}, at);
        }
        QCOMPARE(box_->State(), to);
        QCOMPARE(clicks_, QList<TCheckBoxState>{to});
    }

    void otherKeysDoNotToggle() {
        box_->SetState(cbChecked);
        box_->setFocus();
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_A, Qt::Key_Escape})
            QTest::keyClick(box_, key);
        QCOMPARE(box_->State(), cbChecked);
        QVERIFY(clicks_.isEmpty());
    }

    void disabledIgnoresTheUser() {
        box_->SetState(cbUnchecked);
        box_->setEnabled(false);
        QTest::mouseClick(box_, Qt::LeftButton, {}, QPoint(9, 8));
        QCOMPARE(box_->State(), cbUnchecked);
        QVERIFY(clicks_.isEmpty());
    }

    // The glyph of the state at the left, vertically centred; the caption right of it.
    void drawsTheGlyphOfItsState_data() {
        QTest::addColumn<TCheckBoxState>("state");
        QTest::newRow("unchecked") << cbUnchecked;
        QTest::newRow("checked") << cbChecked;
        QTest::newRow("grayed") << cbGrayed;
    }
    void drawsTheGlyphOfItsState() {
        QFETCH(TCheckBoxState, state);
        box_->SetState(state);
        const QImage shot = box_->grab().toImage();
        const int top = (box_->height() - 14) / 2;
        for (QPoint p : {QPoint(0, top), QPoint(18, top + 13), QPoint(9, top + 7)})
            QCOMPARE(shot.pixelColor(p), colourOf(state));
        QVERIFY(shot.pixelColor(9, top - 1) != colourOf(state) || top == 0);

        int captionInk = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 19; x < shot.width(); ++x)
                captionInk += shot.pixelColor(x, y).lightness() < 100;
        QVERIFY(captionInk > 20);
        QVERIFY(box_->CaptionRect().left() >= 19);
    }

    void focusRectangleAroundTheCaption() {
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        auto frameInk = [this] {
            const QImage shot = box_->grab().toImage();
            const QRect r = box_->CaptionRect();
            int ink = 0;
            for (int x = r.left(); x < r.right(); ++x)
                ink += shot.pixelColor(x, r.top()).lightness() < 100;
            return ink;
        };
        box_->clearFocus();
        QCOMPARE(frameInk(), 0);
        box_->setFocus();
        QVERIFY(box_->hasFocus());
        QVERIFY(frameInk() > 5);
    }

    void assistiveToolsSeeACheckBox() {
        box_->SetState(cbChecked);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box_);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::CheckBox);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Odtwarzaj muzykę w tle"));
        QVERIFY(face->state().checkable);
        QVERIFY(face->state().checked);
        box_->SetState(cbUnchecked);
        QVERIFY(!face->state().checked);
        box_->SetState(cbGrayed);
        QVERIFY(face->state().checkStateMixed);
        QVERIFY(!face->state().checked);
    }

    // A screen reader's toggle is the click: OnClick runs and sees the new state, so the
    // setting the switch stands for follows. Hidden or disabled, the switch does nothing.
    void toggledThroughTheScreenReaderAsByAClick() {
        QAccessibleActionInterface* action =
            QAccessible::queryAccessibleInterface(box_)->actionInterface();
        QVERIFY(action);
        box_->SetState(cbChecked);
        QCOMPARE(action->actionNames(), QStringList{QAccessibleActionInterface::toggleAction()});
        action->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(clicks_.isEmpty()); // later, once the screen reader's call has returned
        QTRY_COMPARE(clicks_, QList<TCheckBoxState>{cbUnchecked});
        QCOMPARE(box_->State(), cbUnchecked);
        for (bool hidden : {false, true}) {
            box_->setEnabled(hidden);
            box_->setVisible(!hidden);
            QVERIFY(action->actionNames().isEmpty());
            action->doAction(QAccessibleActionInterface::toggleAction());
            QTest::qWait(50);
            QCOMPARE(clicks_.size(), 1);
            QCOMPARE(box_->State(), cbUnchecked);
        }
    }
};

QTEST_MAIN(TestBitCheckBox)
#include "test_bit_check_box.moc"
