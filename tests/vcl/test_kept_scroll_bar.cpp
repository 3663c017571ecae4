#include "vcl/KeptDrawingScrollBar.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <functional>

namespace {

using Change = std::function<void(QScrollBar&)>;

QImage drawn(QScrollBar& bar) {
    return bar.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void prepare(QScrollBar& bar) {
    bar.setRange(0, 400);
    bar.setPageStep(100);
    bar.setValue(50);
    bar.resize(16, 300);
}

} // namespace

Q_DECLARE_METATYPE(Change)

// The bar keeps its drawing, yet never shows an old one: after each change it looks as a
// plain scroll bar in the same state looks.
class TestKeptScrollBar : public QObject {
    Q_OBJECT
private slots:
    void looksAsAPlainBarAfterEveryChange_data() {
        QTest::addColumn<Change>("change");
        QTest::newRow("position") << Change([](QScrollBar& b) { b.setValue(300); });
        QTest::newRow("range") << Change([](QScrollBar& b) { b.setMaximum(2000); });
        QTest::newRow("page") << Change([](QScrollBar& b) { b.setPageStep(300); });
        QTest::newRow("size") << Change([](QScrollBar& b) { b.resize(16, 180); });
        QTest::newRow("disabled") << Change([](QScrollBar& b) { b.setEnabled(false); });
        QTest::newRow("palette") << Change([](QScrollBar& b) {
            QPalette p = b.palette();
            p.setColor(QPalette::Button, Qt::darkRed);
            b.setPalette(p);
        });
    }
    void looksAsAPlainBarAfterEveryChange() {
        QFETCH(Change, change);
        QWidget window;
        KeptDrawingScrollBar kept(Qt::Vertical, &window);
        QScrollBar plain(Qt::Vertical, &window);
        prepare(kept);
        prepare(plain);
        plain.move(20, 0);
        window.show();
        const QImage before = drawn(plain);
        QCOMPARE(drawn(kept), before);
        QCOMPARE(drawn(kept), before); // the kept drawing
        change(kept);
        change(plain);
        const QImage after = drawn(plain);
        QVERIFY(after != before);
        QCOMPARE(drawn(kept), after);
    }
};

QTEST_MAIN(TestKeptScrollBar)
#include "test_kept_scroll_bar.moc"
