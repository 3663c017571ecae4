#pragma once

#include <QPixmap>
#include <QScrollBar>
#include <QStyle>

// A scroll bar that keeps its last drawing and draws anew only when something it shows has
// changed: its size, range, position, page, state or palette, the style, the screen's scale.
// While the pointer is over it or a button holds it, it draws live, as any scroll bar does.
class KeptDrawingScrollBar : public QScrollBar {
    Q_OBJECT
public:
    KeptDrawingScrollBar(Qt::Orientation orientation, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // What the drawing depends on, as the style is told it.
    struct Shown {
        QRect rect;
        QStyle::State state;
        qint64 palette = 0;
        int minimum = 0, maximum = 0, position = 0, pageStep = 0, singleStep = 0;
        bool upsideDown = false;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        qreal scale = 0;
        const QStyle* style = nullptr;
        bool operator==(const Shown&) const = default;
    };

    bool live() const;

    QPixmap drawing_;
    Shown drawn_;
    Qt::MouseButtons held_;
};
