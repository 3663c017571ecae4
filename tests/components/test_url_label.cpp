// The link label on its own: its look, the colour while held, what a click hands to the
// desktop (through a recording opener, so no browser starts) and the "Copy" entry.
#include "components/TUrlLabel.h"
#include "platform/DesktopOpen.h"
#include "vcl/TApplication.h"
#include "vcl/TForm.h"
#include "vcl/TScreen.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>

class TestUrlLabel : public QObject {
    Q_OBJECT
    std::unique_ptr<TApplication> app_;
    std::unique_ptr<TForm> form_;
    QList<QUrl> opened_;

    TUrlLabel* link(const QString& caption, const QString& target) {
        auto* label = new TUrlLabel(form_->Client(), "UrlLabel1", caption, target, {40, 16});
        form_->Show();
        [&] { QVERIFY(QTest::qWaitForWindowExposed(form_.get())); }();
        return label;
    }

private slots:
    void init() {
        app_ = std::make_unique<TApplication>();
        app_->SetErrorPresenter([](const QString&, const QString&) {});
        form_ = std::make_unique<TForm>("form");
        form_->SetClientSize(300, 200);
        opened_.clear();
        InstallUrlOpener([this](const QUrl& url) { opened_.append(url); });
    }
    void cleanup() {
        InstallUrlOpener(nullptr);
        form_.reset();
        app_.reset();
    }

    void looksLikeALink() {
        SetScreenCursor(crUrlHand, QCursor(Qt::PointingHandCursor));
        TUrlLabel* l = link("Wirtualna Polska", "https://www.wp.pl");
        QCOMPARE(l->text(), QStringLiteral("Wirtualna Polska"));
        QCOMPARE(l->pos(), QPoint(40, 16));
        QCOMPARE(l->size(), l->fontMetrics().size(Qt::TextExpandTabs, l->text()));
        QCOMPARE(l->font().pixelSize(), 11);
        QVERIFY(l->font().underline());
        QVERIFY(!l->font().bold());
        QCOMPARE(l->TextColor(), QColor(0, 0, 255));
        QCOMPARE(l->toolTip(), QStringLiteral("https://www.wp.pl"));
        QCOMPARE(l->cursor().shape(), Qt::PointingHandCursor);
    }

    void purpleOnlyWhileHeldWithTheLeftButton() {
        TUrlLabel* l = link("Onet", "https://www.onet.pl");
        QTest::mouseMove(l, QPoint(5, 5));
        QTRY_VERIFY(l->underMouse());
        QCOMPARE(l->TextColor(), TUrlLabel::kLinkColor); // hovering changes nothing
        QTest::mousePress(l, Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(l->TextColor(), TUrlLabel::kLinkColor);
        QTest::mouseRelease(l, Qt::RightButton, {}, QPoint(5, 5));
        QTest::mousePress(l, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(l->TextColor(), QColor(128, 0, 128));
        QVERIFY(opened_.isEmpty()); // a press alone opens nothing
        QTest::mouseRelease(l, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(l->TextColor(), TUrlLabel::kLinkColor);
        QCOMPARE(opened_, QList<QUrl>{QUrl("https://www.onet.pl")});
    }

    // A screen reader hears the caption and the target, and its press opens the link as a
    // click does, once its call has returned.
    void openedThroughTheScreenReader() {
        TUrlLabel* l = link("Onet", "https://www.onet.pl");
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(l);
        QCOMPARE(face->role(), QAccessible::Link);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Onet"));
        QCOMPARE(face->text(QAccessible::Description), QStringLiteral("https://www.onet.pl"));
        QAccessibleActionInterface* action = face->actionInterface();
        QCOMPARE(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        action->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(opened_.isEmpty());
        QTRY_COMPARE(opened_, QList<QUrl>{QUrl("https://www.onet.pl")});
        l->hide();
        action->doAction(QAccessibleActionInterface::pressAction());
        QTest::qWait(50);
        QCOMPARE(opened_.size(), 1);
    }

    void releasedElsewhereOpensNothing() {
        TUrlLabel* l = link("Onet", "https://www.onet.pl");
        QTest::mousePress(l, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(l, Qt::LeftButton, {}, QPoint(l->width() + 30, 5));
        QCOMPARE(l->TextColor(), TUrlLabel::kLinkColor);
        QVERIFY(opened_.isEmpty());
    }

    void aDoubleClickOpensOnce() {
        TUrlLabel* l = link("Onet", "https://www.onet.pl");
        // As the platform delivers one: a click, then a press that is also a double-click.
        QTest::mouseClick(l, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mousePress(l, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseDClick(l, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(l->TextColor(), TUrlLabel::kHeldColor);
        QTest::mouseRelease(l, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(opened_.size(), 1);
        QCOMPARE(l->TextColor(), TUrlLabel::kLinkColor);
    }

    void aClickHandsOnTheTargetOrElseTheCaption_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("opened"); // empty: nothing handed on
        QTest::newRow("target") << "NASA"
                                << "https://www.nasa.gov"
                                << "https://www.nasa.gov";
        QTest::newRow("blank target") << "www.onet.pl"
                                      << ""
                                      << "http://www.onet.pl";
        QTest::newRow("spaces only") << "www.wp.pl"
                                     << "   "
                                     << "http://www.wp.pl";
        QTest::newRow("all blank") << " "
                                   << ""
                                   << "";
        QTest::newRow("mail") << "Redakcja"
                              << "mailto:redakcja@example.pl"
                              << "mailto:redakcja@example.pl";
        QTest::newRow("a local file") << "Hasła"
                                      << "file:///etc/passwd"
                                      << "";
        QTest::newRow("a script") << "Skrypt"
                                  << "javascript:alert(1)"
                                  << "";
        QTest::newRow("a shell command") << "Polecenie"
                                         << "; rm -rf ~"
                                         << "";
    }
    void aClickHandsOnTheTargetOrElseTheCaption() {
        QFETCH(QString, caption);
        QFETCH(QString, target);
        QFETCH(QString, opened);
        TUrlLabel* l = link(caption, target);
        QTest::mouseClick(l, Qt::LeftButton, {}, QPoint(2, 5));
        if (opened.isEmpty())
            QVERIFY(opened_.isEmpty());
        else
            QCOMPARE(opened_, QList<QUrl>{QUrl(opened)});
    }

    void copyPutsTheCaptionOnTheClipboard() {
        TUrlLabel* l = link("Linux (kernel.org)", "https://www.kernel.org");
        QApplication::clipboard()->clear();
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5),
                                    l->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(l, &menuEvent);
        QMenu* menu = l->PopupMenu();
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions()[0]->text(), QStringLiteral("Copy"));
        menu->actions()[0]->trigger();
        menu->close();
        const QMimeData* data = QApplication::clipboard()->mimeData();
        QVERIFY(data);
        QCOMPARE(data->text(), QStringLiteral("Linux (kernel.org)"));
        QVERIFY(!data->hasHtml());
        QVERIFY(opened_.isEmpty());
        QCOMPARE(l->TextColor(), TUrlLabel::kLinkColor);
    }
};

QTEST_MAIN(TestUrlLabel)
#include "test_url_label.moc"
