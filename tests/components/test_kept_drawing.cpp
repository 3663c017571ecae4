#include "components/TOskelButton.h"
#include "vcl/TLabel.h"
#include "vcl/TRichEdit.h"

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <functional>

namespace {

// One kind of widget that keeps its drawing, on a panel of its own, and one change to it or
// to what lies behind it.
using Make = std::function<QWidget*(QWidget* panel)>;
using Change = std::function<void(QWidget* panel, QWidget* widget)>;

void setBackground(QWidget* widget, const QColor& colour) {
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, colour);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

QStringList someLines(int count) {
    QStringList lines;
    for (int n = 0; n < count; ++n)
        lines
            << QStringLiteral("Wiersz %1: zażółć gęślą jaźń, a tekst płynie dalej i dalej.").arg(n);
    return lines;
}

struct Sample {
    QWidget* panel;
    QWidget* widget;
};

Sample place(QWidget& window, QPoint at, const Make& make) {
    auto* panel = new QWidget(&window);
    panel->setGeometry(QRect(at, QSize(320, 200)));
    setBackground(panel, QColor(200, 220, 240));
    QWidget* widget = make(panel);
    panel->show();
    return {panel, widget};
}

// What the window shows of the widget, as the screen has it.
QImage onScreen(QWidget& window, const Sample& sample) {
    const QRect r(sample.widget->mapTo(&window, QPoint()), sample.widget->size());
    return window.screen()
        ->grabWindow(window.winId(), r.x(), r.y(), r.width(), r.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The widget as it draws afresh in its state, over what lies behind it: grab() never puts a kept
// drawing back.
QImage drawnAfresh(const Sample& sample) {
    return sample.panel->grab(sample.widget->geometry())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

void paintAll(QWidget& window) {
    QApplication::processEvents();
    window.repaint();
}

} // namespace

Q_DECLARE_METATYPE(Make)
Q_DECLARE_METATYPE(Change)

// A widget that puts its last drawing back never shows an old one: after each change of what it
// shows, or of what lies behind it, it looks as it does drawn afresh.
class TestKeptDrawing : public QObject {
    Q_OBJECT
private slots:
    void looksAsANewWidgetAfterEveryChange_data() {
        QTest::addColumn<Make>("make");
        QTest::addColumn<Change>("change");
        const Make textBox = [](QWidget* panel) {
            auto* box = new TRichEdit(panel, QStringLiteral("RichEdit1"));
            box->setGeometry(10, 10, 260, 150);
            box->SetLines(someLines(30));
            return box;
        };
        const auto box = [](QWidget* w) { return static_cast<TRichEdit*>(w); };
        QTest::newRow("text box: text")
            << textBox << Change([box](QWidget*, QWidget* w) { box(w)->SetLines(someLines(3)); });
        QTest::newRow("text box: scrolled") << textBox << Change([box](QWidget*, QWidget* w) {
            box(w)->TextView()->verticalScrollBar()->setValue(4);
        });
        QTest::newRow("text box: width")
            << textBox << Change([](QWidget*, QWidget* w) { w->resize(180, 150); });
        QTest::newRow("text box: font") << textBox << Change([](QWidget*, QWidget* w) {
            QFont f = w->font();
            f.setPixelSize(17);
            w->setFont(f);
        });
        QTest::newRow("text box: colour") << textBox << Change([](QWidget*, QWidget* w) {
            QPalette p = w->palette();
            p.setColor(QPalette::Text, Qt::darkRed);
            w->setPalette(p);
        });
        QTest::newRow("text box: disabled")
            << textBox << Change([](QWidget*, QWidget* w) { w->setEnabled(false); });

        const Make label = [](QWidget* panel) {
            return new TLabel(panel, QStringLiteral("Label1"), QStringLiteral("Ogłoszenia"),
                              QPoint(10, 10));
        };
        const auto asLabel = [](QWidget* w) { return static_cast<TLabel*>(w); };
        QTest::newRow("label: text") << label << Change([asLabel](QWidget*, QWidget* w) {
            asLabel(w)->setText(QStringLiteral("Linki"));
        });
        QTest::newRow("label: colour")
            << label
            << Change([asLabel](QWidget*, QWidget* w) { asLabel(w)->SetColor(Qt::darkGreen); });
        QTest::newRow("label: font") << label << Change([asLabel](QWidget*, QWidget* w) {
            QFont f = w->font();
            f.setBold(true);
            asLabel(w)->SetFont(f);
        });
        QTest::newRow("label: background")
            << label
            << Change([asLabel](QWidget*, QWidget* w) { asLabel(w)->SetBackground(Qt::yellow); });
        QTest::newRow("label: what lies behind")
            << label
            << Change([](QWidget* panel, QWidget*) { setBackground(panel, QColor(90, 30, 30)); });
        QTest::newRow("label: disabled")
            << label << Change([](QWidget*, QWidget* w) { w->setEnabled(false); });

        const Make button = [](QWidget* panel) {
            return new TOskelButton(panel, QStringLiteral("OskelButton1"), QStringLiteral("Zapisz"),
                                    QRect(10, 10, 90, 25));
        };
        const auto oskel = [](QWidget* w) { return static_cast<TOskelButton*>(w); };
        QTest::newRow("button: held down")
            << button << Change([oskel](QWidget*, QWidget* w) { oskel(w)->setDown(true); });
        QTest::newRow("button: led")
            << button
            << Change([oskel](QWidget*, QWidget* w) { oskel(w)->SetLedOffColor(Qt::red); });
        QTest::newRow("button: border")
            << button
            << Change([oskel](QWidget*, QWidget* w) { oskel(w)->SetBorderColor(Qt::darkGreen); });
        QTest::newRow("button: caption") << button << Change([oskel](QWidget*, QWidget* w) {
            oskel(w)->setText(QStringLiteral("Drukuj"));
        });
        QTest::newRow("button: what lies behind")
            << button
            << Change([](QWidget* panel, QWidget*) { setBackground(panel, QColor(20, 20, 90)); });
    }
    void looksAsANewWidgetAfterEveryChange() {
        QFETCH(Make, make);
        QFETCH(Change, change);
        QWidget window;
        window.resize(340, 220);
        setBackground(&window, Qt::white);
        const Sample kept = place(window, QPoint(10, 10), make);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        paintAll(window);
        const QImage before = onScreen(window, kept);
        QCOMPARE(drawnAfresh(kept), before);
        paintAll(window); // the kept drawing
        QCOMPARE(onScreen(window, kept), before);

        change(kept.panel, kept.widget);
        paintAll(window);
        const QImage after = drawnAfresh(kept);
        QVERIFY(after != before);
        QCOMPARE(onScreen(window, kept), after);
        paintAll(window); // kept again, after the change
        QCOMPARE(onScreen(window, kept), after);
    }

    // However many widgets keep their drawings, together they hold no more than the bound,
    // and those that had to forget theirs still look right.
    void manyKeptDrawingsStayWithinTheirBound() {
        QWidget window;
        window.resize(800, 600);
        setBackground(&window, Qt::white);
        QList<TLabel*> labels;
        for (int n = 0; n < 40; ++n) {
            auto* label = new TLabel(&window, QStringLiteral("Label%1").arg(n),
                                     QStringLiteral("Etykieta %1").arg(n), QPoint(0, 0));
            label->SetFixedGeometry(QRect(0, 0, 800, 600), Qt::AlignCenter, false);
            label->SetBackground(QColor(n * 6, 100, 200));
            labels << label;
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (TLabel* label : labels) {
            label->raise();
            paintAll(window);
            QVERIFY(KeptPixels::KeptBytes() <= KeptPixels::kKeptBytes);
        }
        QVERIFY(KeptPixels::KeptBytes() > KeptPixels::kKeptBytes / 2);
        for (TLabel* label : labels) {
            label->raise();
            paintAll(window);
            const QImage shown = window.screen()
                                     ->grabWindow(window.winId())
                                     .toImage()
                                     .convertToFormat(QImage::Format_RGB32);
            QCOMPARE(shown, window.grab().toImage().convertToFormat(QImage::Format_RGB32));
        }
    }

    // A drawing for grab() goes elsewhere than the window's backing store: it is drawn whole
    // and leaves the kept drawing as it was.
    void aGrabDrawsAnewAndKeepsTheScreensDrawing() {
        QWidget window;
        window.resize(340, 220);
        setBackground(&window, Qt::white);
        const Sample kept = place(window, QPoint(10, 10), [](QWidget* panel) {
            return new TLabel(panel, QStringLiteral("Label1"), QStringLiteral("Ogłoszenia"),
                              QPoint(10, 10));
        });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        paintAll(window);
        const QImage shown = onScreen(window, kept);
        QCOMPARE(drawnAfresh(kept), shown);
        paintAll(window);
        QCOMPARE(onScreen(window, kept), shown);
    }
};

QTEST_MAIN(TestKeptDrawing)
#include "test_kept_drawing.moc"
