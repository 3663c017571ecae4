// The tips corner: the list of games, the tip that follows the selection, its sounds, and
// the state the page keeps while the reader is elsewhere.
#include "../actions/FakeSaveChooser.h"
#include "../support/ReaderFixture.h"

#include "components/TGradPan.h"
#include "components/TOskelButton.h"
#include "components/TSuperBevel.h"
#include "content/IssueTexts.h"
#include "vcl/TComboBox.h"
#include "vcl/TNotebook.h"
#include "vcl/TRichEdit.h"
#include "vcl/TSaveDialog.h"
#include "windows/Forms.h"
#include "windows/Unit1.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

class TestTipsBrowser : public QObject {
    Q_OBJECT
    std::unique_ptr<ReaderFixture> reader_;

    TComboBox* combo() const { return FORM1->ComboBox1; }
    int tipShown() const { return FORM1->Tipsy->PageIndex(); }
    int tipEffects() const {
        int n = 0;
        for (const QString& file : reader_->sound().files()) {
            if (!file.endsWith(QStringLiteral("DZWIEK/dzwiek4.dmd")))
                return -1; // some other sound
            ++n;
        }
        return n;
    }
    // Chooses item `index` with the mouse in the dropped-down list.
    void chooseFromTheList(int index) {
        combo()->showPopup();
        QAbstractItemView* list = combo()->view();
        QTRY_VERIFY(list->isVisible());
        const QModelIndex item = list->model()->index(index, 0);
        list->scrollTo(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
        QTRY_VERIFY(!list->isVisible());
    }

private slots:
    void init() {
        reader_ = std::make_unique<ReaderFixture>(
            ReaderFixture::Setup{.fakeMusic = true, .recordEffects = true});
        QVERIFY(reader_->started());
        FORM1->ShowPage(36);
        reader_->sound().clear();
    }
    void cleanup() { reader_.reset(); }

    void atStart() {
        const QStringList games = {"Blood 2 (pełna wersja)",
                                   "Caesar 3",
                                   "Dethkarz (nowe kody)",
                                   "Fantasy Empire",
                                   "Get Medieval (kolejny update cheatów)",
                                   "Grand Touring",
                                   "HalfLife",
                                   "Have a NICE Day 2",
                                   "Heretic 2",
                                   "Indepedence War (I-War)",
                                   "Jack Orlando",
                                   "Knights & Merchants",
                                   "Populous 3",
                                   "Powerslide",
                                   "Recoil",
                                   "S.C.A.R.S.",
                                   "SIN",
                                   "Test Drive 5 (nowe kody)",
                                   "Tomb Raider 3",
                                   "Wargasm"};
        QStringList items;
        for (int i = 0; i < combo()->count(); ++i)
            items << combo()->itemText(i);
        QCOMPARE(items, games);
        QCOMPARE(combo()->Text(), QStringLiteral("Blood 2 (pełna wersja)"));
        QCOMPARE(combo()->geometry(), QRect(24, 16, 273, 23));
        QVERIFY(combo()->isEditable());
        QCOMPARE(combo()->font().family(), QStringLiteral("Arial"));
        QCOMPARE(combo()->font().pixelSize(), 12);
        QVERIFY(combo()->font().bold() && combo()->font().italic());
        QCOMPARE(combo()->ItemHeight(), 15);
        QCOMPARE(tipShown(), 0);

        QCOMPARE(FORM1->SuperBevel1->geometry(), QRect(8, 48, 497, 9));
        const QImage line = FORM1->SuperBevel1->grab().toImage();
        for (int x : {0, 250, 496}) {
            QCOMPARE(line.pixelColor(x, 0), QColor(Qt::black));
            QCOMPARE(line.pixelColor(x, 1), QColor(192, 192, 192)); // its shadow
        }

        QCOMPARE(FORM1->Tipsy->geometry(), QRect(0, 56, 529, 369));
        QCOMPARE(FORM1->Tipsy->PageCount(), 20);
        for (int k = 0; k < 20; ++k) {
            auto* box = FORM1->Tipsy->Page(k)->findChild<TRichEdit*>();
            QVERIFY(box);
            QCOMPARE(box->objectName(), QStringLiteral("RichEdit%1").arg(37 + k));
            QCOMPARE(box->Lines(), TipText(k));
            QCOMPARE(FORM1->Tipsy->Page(k)->Caption(), QString::number(k + 1));
        }
        const TFORM1::PageParts& parts = FORM1->Pages[36];
        QCOMPARE(parts.titleBar->Caption(), QStringLiteral("Cool Tips"));
        QVERIFY(!parts.photo->isEnabled());
        QVERIFY(parts.save->isEnabled() && parts.info->isEnabled());
    }

    void wargasmFromTheList() {
        chooseFromTheList(19);
        QCOMPARE(tipShown(), 19);
        QCOMPARE(combo()->Text(), QStringLiteral("Wargasm"));
        auto* shown = FORM1->Tipsy->Page(tipShown())->findChild<TRichEdit*>();
        QCOMPARE(shown->objectName(), QStringLiteral("RichEdit56"));
        QVERIFY(shown->isVisible());
        QCOMPARE(tipEffects(), 2); // the click and the change, the second restarting it
        QCOMPARE(FORM1->STRONY->PageIndex(), 36);
        QVERIFY(reader_->boxes().isEmpty());
    }

    void arrowKeysChooseToo() {
        combo()->setFocus();
        QTest::keyClick(combo(), Qt::Key_Down);
        QCOMPARE(tipShown(), 0);
        QTest::keyClick(combo(), Qt::Key_Down);
        QCOMPARE(tipShown(), 1);
        QCOMPARE(combo()->Text(), QStringLiteral("Caesar 3"));
        QCOMPARE(tipEffects(), 4);
    }

    // Typing plays the effect at every change; the tip follows the item the list selects for
    // the text typed, and stays when the list selects none.
    void typing_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("tip");
        QTest::newRow("H: HalfLife") << "H" << 6;
        QTest::newRow("He: Heretic 2") << "He" << 8;
        QTest::newRow("hex: none, Heretic 2 stays") << "hex" << 8;
        QTest::newRow("t: Test Drive 5") << "t" << 17;
        QTest::newRow("Tomb: Tomb Raider 3") << "Tomb" << 18;
        QTest::newRow("nothing matches from the start") << "Quake" << 0;
    }
    void typing() {
        QFETCH(QString, typed);
        QFETCH(int, tip);
        combo()->setFocus();
        combo()->lineEdit()->clear(); // from code: no change event
        QTest::keyClicks(combo(), typed);
        QCOMPARE(combo()->Text(), typed);
        QCOMPARE(tipEffects(), typed.size());
        QCOMPARE(tipShown(), tip);
        QCOMPARE(combo()->count(), 20);
    }

    void erasingTheTextKeepsTheTip() {
        chooseFromTheList(3);
        reader_->sound().clear();
        combo()->setFocus();
        combo()->lineEdit()->selectAll();
        QTest::keyClick(combo(), Qt::Key_Backspace);
        QCOMPARE(combo()->Text(), QString());
        QCOMPARE(combo()->ItemIndex(), -1);
        QCOMPARE(tipShown(), 3);
        QCOMPARE(tipEffects(), 1);
    }

    void enterNeitherAddsNorChooses_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("tip");
        QTest::newRow("a new name") << "Nowa gra" << 0;
        QTest::newRow("a game's name in other letters") << "caesar 3" << 1;
    }
    void enterNeitherAddsNorChooses() {
        QFETCH(QString, typed);
        QFETCH(int, tip);
        combo()->setFocus();
        combo()->lineEdit()->clear();
        QTest::keyClicks(combo(), typed);
        reader_->sound().clear();
        QTest::keyClick(combo(), Qt::Key_Return);
        QTest::keyClick(combo()->lineEdit(), Qt::Key_Enter);
        QCOMPARE(combo()->count(), 20);
        QCOMPARE(combo()->Text(), typed);
        QCOMPARE(tipShown(), tip);
        QVERIFY(reader_->sound().requests().isEmpty());
    }

    void effectsOffStillShowTheTip() {
        ProgramDirCopy dir;
        dir.write("kwarx.cfg", "TRUE\r\nFALSE\r\n");
        reader_.reset();
        reader_ = std::make_unique<ReaderFixture>(ReaderFixture::Setup{
            .programDir = dir.path(), .fakeMusic = true, .recordEffects = true});
        QVERIFY(reader_->started());
        FORM1->ShowPage(36);
        chooseFromTheList(12);
        QCOMPARE(tipShown(), 12);
        QVERIFY(reader_->sound().requests().isEmpty());
    }

    // Saving writes the tip chosen, byte for byte as stored, and nothing when cancelled.
    void savingWritesTheTipShown() {
        FakeSaveChooser::State dialog;
        FORM1->Zapisz->SetChooser(std::make_unique<FakeSaveChooser>(dialog));
        QTemporaryDir saves;
        const QString saved = QDir(saves.path()).filePath(QStringLiteral("caesar.txt"));
        chooseFromTheList(1);
        QCOMPARE(combo()->Text(), QStringLiteral("Caesar 3"));
        dialog.answers = {std::nullopt, saved}; // cancelled first, then confirmed
        QTest::mouseClick(FORM1->Pages[36].save, Qt::LeftButton);
        QVERIFY(!QFile::exists(saved));
        QTest::mouseClick(FORM1->Pages[36].save, Qt::LeftButton);
        QByteArray expected;
        QStringEncoder cp1250("windows-1250");
        for (const QString& line : FORM1->TextBox("RichEdit38")->Lines())
            expected += QByteArray(cp1250.encode(line)) + "\r\n";
        QCOMPARE(ReadFile(saved), expected);
        QVERIFY(FORM1->TextBox("RichEdit38")->Lines() != FORM1->TextBox("RichEdit37")->Lines());
        QVERIFY(reader_->boxes().isEmpty());
    }

    void theTipSurvivesLeavingThePage() {
        chooseFromTheList(1);
        FORM1->ShowPage(1);
        FORM1->ShowPage(37);
        FORM1->ShowPage(36);
        QCOMPARE(tipShown(), 1);
        QCOMPARE(combo()->Text(), QStringLiteral("Caesar 3"));
        QCOMPARE(combo()->ItemIndex(), 1);
        QVERIFY(FORM1->TextBox("RichEdit38")->isVisible());
    }
};

QTEST_MAIN(TestTipsBrowser)
#include "test_tips_browser.moc"
