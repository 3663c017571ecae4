// The action buttons of the pages, through the real buttons of the main window: which have a
// handler, what each does with its page's data, and the information box as the reader sees it.
#include "../support/ReaderFixture.h"
#include "FakeSaveChooser.h"

#include "components/TJPEGImage.h"
#include "components/TOskelButton.h"
#include "content/ArticleActions.h"
#include "content/AssetTable.h"
#include "content/IssueTexts.h"
#include "content/PageCatalogue.h"
#include "vcl/InformationBox.h"
#include "vcl/TNotebook.h"
#include "vcl/TRichEdit.h"
#include "vcl/TSaveDialog.h"
#include "windows/Forms.h"
#include "windows/Unit1.h"
#include "windows/Unit4.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStringDecoder>
#include <QTest>

namespace {

// What one click of a button brought up: the modal window it opened (closed again at once)
// and, for the information box, its text.
struct Opened {
    QString window; // object name of the modal window, empty when none came up
    QString text;
};

Opened clickAndClose(QAbstractButton* button) {
    Opened opened;
    WhenIdle([&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        opened.window = modal->objectName();
        if (auto* label = modal->findChild<QLabel*>(QString::fromLatin1(kInformationTextName)))
            opened.text = label->text();
        modal->close();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::qWait(0); // a click that opened nothing leaves its timer to run here
    return opened;
}

QString effect3(const ReaderFixture&) {
    return QStringLiteral("DZWIEK/dzwiek3.dmd");
}

QDialog* informationBoxOf(const QString& text, const std::function<void(QDialog*)>& look) {
    QDialog* seen = nullptr;
    WhenIdle([&] {
        seen = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (seen)
            look(seen);
    });
    ShowInformation(text);
    return seen;
}

} // namespace

class TestArticleActions : public QObject {
    Q_OBJECT
    std::unique_ptr<ReaderFixture> reader_;
    FakeSaveChooser::State dialog_;
    QTemporaryDir saves_;

private slots:
    void init() {
        reader_ = std::make_unique<ReaderFixture>(ReaderFixture::Setup{.recordEffects = true});
        QVERIFY(reader_->started());
        FORM1->Zapisz->SetChooser(std::make_unique<FakeSaveChooser>(dialog_));
        dialog_ = {};
    }
    void cleanup() { reader_.reset(); }

    // Every one of the 108 buttons, clicked on its page: an enabled one has its handler, plays
    // effect 3 and acts with its page's data; a disabled one has none and does nothing.
    void everyButtonDoesItsPagesAction() {
        int handlers = 0;
        QMap<ActionKind, int> kinds;
        QSet<int> photos;
        for (int page = 0; page < kPageCount; ++page) {
            const TFORM1::PageParts& parts = FORM1->Pages[size_t(page)];
            const auto buttons = {std::pair{parts.photo, ActionKind::Photo},
                                  std::pair{parts.save, ActionKind::Save},
                                  std::pair{parts.info, ActionKind::Info}};
            FORM1->ShowPage(page);
            for (auto [button, kind] : buttons) {
                if (!button)
                    continue;
                const QString name = button->objectName();
                QCOMPARE(bool(FORM1->ActionHandler(name + "Click")), button->isEnabled());
                reader_->sound().clear();
                const QString saved = saves_.filePath(name + ".txt");
                dialog_.answers = {saved};
                const Opened opened = clickAndClose(button);
                if (!button->isEnabled()) {
                    QVERIFY2(opened.window.isEmpty(), qPrintable(name));
                    QVERIFY2(reader_->sound().requests().isEmpty(), qPrintable(name));
                    QVERIFY(dialog_.questions.isEmpty());
                    dialog_.answers.clear();
                    continue;
                }
                ++handlers;
                ++kinds[kind];
                QCOMPARE(reader_->sound().files().size(), 1);
                QVERIFY(reader_->sound().files().constFirst().endsWith(effect3(*reader_)));
                switch (kind) {
                case ActionKind::Info:
                    QCOMPARE(opened.window, QString::fromLatin1(kInformationBoxName));
                    QCOMPARE(opened.text, InfoText(page).replace("\n\r", "\n"));
                    break;
                case ActionKind::Save: {
                    QCOMPARE(opened.window, QString());
                    QCOMPARE(dialog_.questions.size(), 1);
                    dialog_.questions.clear();
                    const TRichEdit* box = page == kTipsPage
                                               ? FORM1->Tipsy->Page(0)->findChild<TRichEdit*>()
                                               : FORM1->TextBox(kPages[size_t(page)].textBox);
                    QVERIFY(box);
                    QCOMPARE(ReadFile(saved).count("\r\n"), box->Lines().size());
                    break;
                }
                case ActionKind::Photo:
                    QCOMPARE(opened.window, QStringLiteral("ZDJECIE"));
                    QCOMPARE(ZDJECIE->JPEGImage1->FileName(),
                             AssetFile(PhotoAsset(PhotoOfPage(page))));
                    photos.insert(PhotoOfPage(page));
                    break;
                }
                QVERIFY(!ZDJECIE->isVisible());
                QCOMPARE(FORM1->STRONY->PageIndex(), page);
            }
        }
        QCOMPARE(handlers, 82);
        QCOMPARE(kinds[ActionKind::Info], 36);
        QCOMPARE(kinds[ActionKind::Save], 35);
        QCOMPARE(kinds[ActionKind::Photo], 11);
        QCOMPARE(photos.size(), 11);
        QCOMPARE(ArticleActions().size(), 82);
        QVERIFY(!FORM1->ActionHandler("OskelButton4Click"));
        QVERIFY(!FORM1->ActionHandler("OskelButton1"));
        QVERIFY(reader_->boxes().isEmpty());
    }

    // The tips page saves the tip it shows, not the first one.
    void tipsPageSavesTheTipShown() {
        FORM1->ShowPage(kTipsPage);
        FORM1->Tipsy->SetPageIndex(6);
        const QString saved = saves_.filePath("tip.txt");
        dialog_.answers = {saved};
        QTest::mouseClick(FORM1->Pages[kTipsPage].save, Qt::LeftButton);
        QStringList lines;
        for (const QByteArray& line : ReadFile(saved).split('\n'))
            if (!line.isEmpty())
                lines << QStringDecoder("windows-1250").decode(line.chopped(1));
        QCOMPARE(lines, TipText(6));
        QVERIFY(TipText(6) != TipText(0));
    }

    void infoTexts_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("page 5: the author is ---")
            << 5 << QStringList{"\"Instrukcja do Emulatora Amigii UAE\"", "", "Przygotował: ---"};
        QTest::newRow("page 1: title, author and source")
            << 1
            << QStringList{"\"Biologiczny procesor\"", "", "Przygotował: *", "Na podstawie: *"};
        QTest::newRow("page 18: source without colon")
            << 18 << QStringList{"\"PC Program PAD 3D\"", "", "Przygotował: *", "Na podstawie *"};
    }
    // The box shows the credits line by line, each LF CR pair one line break.
    void infoTexts() {
        QFETCH(int, page);
        QFETCH(QStringList, lines);
        FORM1->ShowPage(page);
        const QStringList shown = clickAndClose(FORM1->Pages[size_t(page)].info).text.split('\n');
        QCOMPARE(shown.size(), lines.size());
        for (int i = 0; i < lines.size(); ++i) {
            QVERIFY2(!shown[i].contains('\r'), qPrintable(shown[i]));
            if (lines[i].endsWith('*'))
                QVERIFY2(shown[i].startsWith(lines[i].chopped(1)) &&
                             shown[i].size() > lines[i].size(),
                         qPrintable(shown[i]));
            else
                QCOMPARE(shown[i], lines[i]);
        }
    }

    void hackerPageShowsTheDisclaimerAlone() {
        FORM1->ShowPage(kHackerPage);
        const QStringList shown = clickAndClose(FORM1->Pages[kHackerPage].info).text.split('\n');
        QCOMPARE(shown.size(), 4);
        for (const QString& line : shown) {
            QVERIFY(!line.startsWith('"'));
            QVERIFY(!line.startsWith("Przygotował"));
            QVERIFY(!line.isEmpty());
        }
    }

    void page17ShowsItsCard() {
        FORM1->ShowPage(17);
        const QStringList shown = clickAndClose(FORM1->Pages[17].info).text.split('\n');
        QCOMPARE(shown.size(), 21);
        QCOMPARE(shown[0], QStringLiteral("\"Test tunera Fly Video II firmy LifeView\""));
        QCOMPARE(shown[3], QString());
        QCOMPARE(shown[4], QStringLiteral("INFORMACJE O KARCIE"));
        QCOMPARE(shown[9], QString());
        for (int i = 10; i < 15; ++i)
            QVERIFY2(shown[i].startsWith("+ "), qPrintable(shown[i]));
        for (int i = 15; i < 18; ++i)
            QVERIFY2(shown[i].startsWith("-- "), qPrintable(shown[i]));
        QCOMPARE(shown[18], QString());
    }

    // The box's own parts: its caption, icon and one button, its place on the screen with the
    // main window moved aside, its wrap width, and every way of closing it.
    void informationBox_data() {
        QTest::addColumn<QString>("closeBy");
        QTest::newRow("Enter") << "Enter";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("the button") << "button";
        QTest::newRow("the close box") << "close box";
    }
    void informationBox() {
        QFETCH(QString, closeBy);
        FORM1->move(0, 0);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QString text =
            InfoText(17).replace("\n\r", "\n") + "\n" + QString(400, 'x').replace("xxxxx", "wrap ");
        bool closed = false;
        QDialog* box = informationBoxOf(text, [&](QDialog* seen) {
            QCOMPARE(seen->windowTitle(), QStringLiteral("Information"));
            QVERIFY(!FORM1->isEnabled() || !FORM1->isActiveWindow() ||
                    QApplication::activeModalWidget() == seen);
            const QList<QPushButton*> buttons = seen->findChildren<QPushButton*>();
            QCOMPARE(buttons.size(), 1);
            QCOMPARE(buttons[0]->text(), QStringLiteral("OK"));
            QVERIFY(buttons[0]->isDefault());
            auto* label = seen->findChild<QLabel*>(QString::fromLatin1(kInformationTextName));
            QVERIFY(label->width() <= screen.width() / 2);
            QVERIFY(label->wordWrap());
            bool icon = false;
            for (QLabel* l : seen->findChildren<QLabel*>())
                icon = icon || !l->pixmap().isNull();
            QVERIFY(icon);
            QVERIFY(qAbs(seen->geometry().center().x() - screen.center().x()) <= 8);
            QVERIFY(qAbs(seen->geometry().center().y() - screen.center().y()) <= 16);
            if (closeBy == "Enter")
                QTest::keyClick(seen, Qt::Key_Return);
            else if (closeBy == "Escape")
                QTest::keyClick(seen, Qt::Key_Escape);
            else if (closeBy == "button")
                QTest::mouseClick(buttons[0], Qt::LeftButton);
            else
                seen->close();
            closed = !seen->isVisible();
            if (!closed)
                seen->reject(); // never leave the test hanging in the box
        });
        QVERIFY(box == nullptr || closed); // the box is gone once ShowInformation returned
        QVERIFY(closed);
        QVERIFY(reader_->sound().requests().isEmpty()); // the box makes no sound of its own
    }
};

QTEST_MAIN(TestArticleActions)
#include "test_article_actions.moc"
