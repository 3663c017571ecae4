// The home, intro, links and announcements pages of the main window as the reader finds them.

#include "../support/ReaderFixture.h"
#include "components/TGradPan.h"
#include "components/TJPEGImage.h"
#include "components/TOskelButton.h"
#include "components/TUrlLabel.h"
#include "content/IssueTexts.h"
#include "platform/DesktopOpen.h"
#include "vcl/TLabel.h"
#include "vcl/TNotebook.h"
#include "vcl/TRichEdit.h"
#include "windows/Forms.h"
#include "windows/Unit1.h"

#include <QGroupBox>
#include <QScrollBar>
#include <QTest>

namespace {

const QColor kYellow(255, 255, 0);
const QColor kNavy(0, 0, 128);

QColor textColour(const QWidget* w) {
    return w->palette().color(QPalette::WindowText);
}

// The labels standing directly on a page, by their text.
QMap<QString, TLabel*> labelsOn(QWidget* page) {
    QMap<QString, TLabel*> labels;
    for (TLabel* l : page->findChildren<TLabel*>(Qt::FindDirectChildrenOnly))
        labels.insert(l->text(), l);
    return labels;
}

} // namespace

class TestNonArticlePages : public QObject {
    Q_OBJECT
    std::unique_ptr<ReaderFixture> reader_;
    QList<QUrl> opened_;

    QWidget* page(int n) const { return FORM1->STRONY->Page(n); }

private slots:
    void init() {
        reader_ = std::make_unique<ReaderFixture>(
            ReaderFixture::Setup{.fakeMusic = true, .recordEffects = true});
        QVERIFY(reader_->started());
        opened_.clear();
        InstallUrlOpener([this](const QUrl& url) { opened_.append(url); });
    }
    void cleanup() {
        InstallUrlOpener(nullptr);
        reader_.reset();
    }

    void homeLabels_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("kind");
        QTest::newRow("heading") << "Przegląd zawartości numeru:" << QPoint(40, 232) << "heading";
        const QList<std::pair<const char*, QPoint>> tags = {{" Artykuły >", {32, 256}},
                                                            {" Internet >", {32, 336}},
                                                            {" Recenzje >", {288, 256}},
                                                            {" Sprzęt >", {288, 352}}};
        for (const auto& [text, at] : tags)
            QTest::newRow(text) << QString::fromUtf8(text) << at << "tag";
        const char* const left[] = {"Życie na Marsie?",
                                    "Krążek drugiej generacji",
                                    "Wizje życia po śmierci",
                                    "Biologiczny procesor",
                                    "Piekielny trójkąt",
                                    "Internet z Satelity",
                                    "HTML dla bardzo początkujących",
                                    "Instalacja i konfiguracja modemu",
                                    "Słowniczek Internetowy"};
        const char* const right[] = {
            "Age of Empires",     "Insane Speedway",   "Panzer General 2",
            "Imperium Galactica", "Deathmatch Maker ", "Kelvadon's Gettysburg ",
            "DVD Atakuje !",      "Nowości AMD",       "PC Program PAD 3D"};
        for (int i = 0; i < 9; ++i) {
            QTest::newRow(left[i])
                << QString::fromUtf8(left[i]) << QPoint(112, 256 + 16 * i) << "title";
            QTest::newRow(right[i])
                << QString::fromUtf8(right[i]) << QPoint(368, 256 + 16 * i) << "title";
        }
    }
    void homeLabels() {
        QFETCH(QString, text);
        QFETCH(QPoint, at);
        QFETCH(QString, kind);
        const auto labels = labelsOn(page(0));
        QCOMPARE(labels.size(), 1 + 4 + 18);
        TLabel* l = labels.value(text);
        QVERIFY2(l, qPrintable("no label \"" + text + "\""));
        QCOMPARE(l->pos(), at);
        QVERIFY(!l->testAttribute(Qt::WA_SetCursor)); // nothing on the page reacts to the mouse
        if (kind == "tag") {
            QCOMPARE(l->size(), QSize(73, 15));
            QCOMPARE(l->alignment(), Qt::AlignCenter);
            QCOMPARE(l->font().family(), QStringLiteral("Arial"));
            QCOMPARE(l->font().pixelSize(), 12);
            QVERIFY(l->font().bold());
            QCOMPARE(textColour(l), kYellow);
            QVERIFY(l->autoFillBackground());
            QCOMPARE(l->palette().color(QPalette::Window), QColor(Qt::black));
            return;
        }
        QVERIFY(!l->autoFillBackground()); // transparent
        QCOMPARE(l->size(), l->fontMetrics().size(Qt::TextExpandTabs, text));
        if (kind == "heading") {
            QCOMPARE(l->font().family(), QStringLiteral("Arial"));
            QCOMPARE(l->font().pixelSize(), 13);
            QVERIFY(l->font().bold());
            QCOMPARE(textColour(l), QColor(Qt::black));
        } else {
            QCOMPARE(l->font(), FORM1->font()); // the window's font
            QCOMPARE(textColour(l), FORM1->palette().color(QPalette::WindowText));
        }
    }

    void homeTitlesKeepTheirSpaces() {
        const auto labels = labelsOn(page(0));
        for (const char* padded : {"Deathmatch Maker ", "Kelvadon's Gettysburg "}) {
            TLabel* l = labels.value(QString::fromUtf8(padded));
            QVERIFY(l);
            QVERIFY(l->width() > l->fontMetrics().horizontalAdvance(l->text().trimmed()));
        }
    }

    void homePicturesSizedToTheirPictures() {
        const QList<std::pair<TJPEGImage*, QPoint>> pictures = {{FORM1->JPEGImage2, {41, 40}},
                                                                {FORM1->JPEGImage3, {57, 128}},
                                                                {FORM1->JPEGImage4, {88, 408}}};
        for (const auto& [picture, at] : pictures) {
            QVERIFY(!picture->Picture().isNull());
            QCOMPARE(picture->geometry(), QRect(at, picture->Picture().size()));
            QVERIFY(!picture->testAttribute(Qt::WA_SetCursor));
        }
    }

    void clicksOnTheHomePageChangeNothing() {
        QList<QWidget*> parts;
        for (TLabel* l : labelsOn(page(0)))
            parts << l;
        parts << FORM1->JPEGImage2 << FORM1->JPEGImage3 << FORM1->JPEGImage4;
        for (QWidget* w : parts) {
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(3, 3));
            QTest::mouseDClick(w, Qt::LeftButton, {}, QPoint(3, 3));
        }
        QCOMPARE(FORM1->STRONY->PageIndex(), 0);
        QVERIFY(reader_->sound().requests().isEmpty());
        QVERIFY(reader_->boxes().isEmpty());
        QVERIFY(!QApplication::activeModalWidget());
    }

    void intro() {
        const TFORM1::PageParts& parts = FORM1->Pages[9];
        QCOMPARE(parts.titleBar->Caption(), QStringLiteral("Wstęp"));
        QCOMPARE(parts.titleBar->geometry(), QRect(0, 0, 529, 25));
        TRichEdit* box = FORM1->TextBox("RichEdit9");
        QVERIFY(box);
        QCOMPARE(box, parts.text);
        QCOMPARE(box->parentWidget(), page(9));
        QCOMPARE(box->geometry(), QRect(0, 32, 529, 337));
        QCOMPARE(box->TextView()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(box->TextView()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(box->TextView()->isReadOnly());
        QCOMPARE(box->TextView()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(box->focusPolicy(), Qt::NoFocus);
        QCOMPARE(box->font().family(), QStringLiteral("Arial"));
        QCOMPARE(box->font().pixelSize(), 13);
        QVERIFY(box->font().italic());
        QVERIFY(!box->font().bold());
        QCOMPARE(box->palette().color(QPalette::Text), QColor(Qt::black));
        QCOMPARE(box->Lines().size(), 20);
        QCOMPARE(box->Lines(), PageText(9));
        // The welcome, an empty line, the two-line postscript, an empty line, the address.
        QVERIFY(box->Lines()[12].isEmpty());
        QVERIFY(box->Lines()[15].isEmpty());
        for (int i : {0, 11, 13, 14, 16, 19})
            QVERIFY(!box->Lines()[i].trimmed().isEmpty());

        auto* keys = page(9)->findChild<QGroupBox*>();
        QVERIFY(keys);
        QCOMPARE(keys->title(), QStringLiteral("Klawiszologia"));
        QCOMPARE(keys->geometry(), QRect(192, 368, 145, 81));
        QCOMPARE(keys->font().family(), QStringLiteral("Arial"));
        QCOMPARE(keys->font().pixelSize(), 12);
        QVERIFY(keys->font().bold());
        // The caption is set into the frame's top line: the line, left of the caption, runs
        // through the rows of the caption's letters.
        const QImage drawn = keys->grab().toImage();
        int line = -1;
        for (int y = 0; y < drawn.height() && line < 0; ++y)
            if (qGray(drawn.pixel(4, y)) < 160)
                line = y;
        int captionTop = -1, captionBottom = -1;
        for (int y = 0; y < drawn.height() / 2; ++y)
            for (int x = 12; x < 60; ++x)
                if (qGray(drawn.pixel(x, y)) < 64) {
                    captionTop = captionTop < 0 ? y : captionTop;
                    captionBottom = y;
                }
        QVERIFY2(line > captionTop && line < captionBottom,
                 qPrintable(QString("top line at y %1, caption at y %2 to %3")
                                .arg(line)
                                .arg(captionTop)
                                .arg(captionBottom)));
        auto* f2 = keys->findChild<TLabel*>();
        QVERIFY(f2);
        QCOMPARE(f2->text(), QStringLiteral("F2 - Ustawienia"));
        QCOMPARE(f2->pos(), QPoint(16, 24));
        QCOMPARE(f2->font().pixelSize(), 11);
        QVERIFY(f2->font().bold());
        QCOMPARE(textColour(f2), kNavy);
        QVERIFY(!f2->autoFillBackground());
    }

    void linksTable() {
        const QList<Link> links = Links();
        QCOMPARE(links.size(), 25);
        QCOMPARE(FORM1->UrlLabels.size(), size_t(25));
        for (int k = 1; k <= 25; ++k) {
            TUrlLabel* l = FORM1->UrlLabels[size_t(k - 1)];
            QCOMPARE(l->parentWidget(), page(37));
            QCOMPARE(l->Caption(), links[k - 1].caption);
            QCOMPARE(l->Target(), links[k - 1].target);
            QCOMPARE(l->toolTip(), links[k - 1].target);
            QCOMPARE(l->pos(), QPoint(40, 16 * k));
            QCOMPARE(l->size(), l->fontMetrics().size(Qt::TextExpandTabs, l->Caption()));
            QCOMPARE(l->TextColor(), QColor(0, 0, 255));
            QVERIFY(l->font().underline());
            QCOMPARE(l->font().pixelSize(), 11);
            QCOMPARE(l->cursor().shape(), Qt::BitmapCursor); // the program's hand
        }
    }

    void linksButtonRow() {
        const TFORM1::PageParts& parts = FORM1->Pages[37];
        QCOMPARE(parts.titleBar->Caption(), QStringLiteral("Linki do stron WWW"));
        QCOMPARE(parts.titleBar->geometry(), QRect(0, 432, 273, 25));
        QVERIFY(!parts.photo->isEnabled());
        QVERIFY(!parts.save->isEnabled());
        QVERIFY(parts.info->isEnabled());
        QCOMPARE(parts.info->objectName(), QStringLiteral("OskelButton114"));
        for (TOskelButton* off : {parts.photo, parts.save}) {
            QTest::mouseClick(off, Qt::LeftButton);
            QCOMPARE(off->cursor().shape(), Qt::ArrowCursor);
        }
        QVERIFY(reader_->sound().requests().isEmpty());
    }

    void aLinkClickedOnItsPage() {
        FORM1->ShowPage(37);
        reader_->sound().clear();
        TUrlLabel* l = FORM1->UrlLabels[23];
        QTest::mousePress(l, Qt::LeftButton, {}, QPoint(4, 5));
        QCOMPARE(l->TextColor(), QColor(128, 0, 128));
        QTest::mouseRelease(l, Qt::LeftButton, {}, QPoint(4, 5));
        QCOMPARE(l->TextColor(), QColor(0, 0, 255));
        QCOMPARE(opened_, QList<QUrl>{QUrl(Links()[23].target)});
        QVERIFY(reader_->sound().requests().isEmpty()); // the links make no sound
        QVERIFY(reader_->boxes().isEmpty());
        QCOMPARE(FORM1->STRONY->PageIndex(), 37);
    }

    void announcements() {
        const auto labels = labelsOn(page(38));
        TLabel* l = labels.value(
            QStringLiteral("Na tej stronie możesz umieścić darmową reklamę lub swój banner"));
        QVERIFY(l);
        QCOMPARE(l, FORM1->AnnouncementLabel);
        QCOMPARE(l->geometry(), QRect(56, 440, 422, 16));
        QCOMPARE(l->font().family(), QStringLiteral("Arial"));
        QCOMPARE(l->font().pixelSize(), 13);
        QVERIFY(l->font().bold());
        QCOMPARE(textColour(l), QColor(0, 0, 255));
        QVERIFY(l->fontMetrics().horizontalAdvance(l->text()) <= l->width()); // not cut off
    }
};

QTEST_MAIN(TestNonArticlePages)
#include "test_non_article_pages.moc"
