#include "vcl/KeptDrawingScrollBar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSlider>

KeptDrawingScrollBar::KeptDrawingScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {}

bool KeptDrawingScrollBar::live() const {
    // Hover and press light up parts of the bar that only the bar itself knows.
    return underMouse() || isSliderDown() || held_ != Qt::NoButton;
}

void KeptDrawingScrollBar::paintEvent(QPaintEvent* event) {
    if (live()) {
        drawing_ = QPixmap();
        QScrollBar::paintEvent(event);
        return;
    }
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_None;
    const qreal scale = devicePixelRatio();
    const Shown shown{option.rect,
                      option.state,
                      option.palette.cacheKey(),
                      option.minimum,
                      option.maximum,
                      option.sliderPosition,
                      option.pageStep,
                      option.singleStep,
                      option.upsideDown,
                      option.direction,
                      scale,
                      style()};
    if (drawing_.isNull() || shown != drawn_) {
        drawing_ = QPixmap(option.rect.size() * scale);
        drawing_.setDevicePixelRatio(scale);
        drawing_.fill(Qt::transparent);
        QPainter onDrawing(&drawing_);
        style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &onDrawing, this);
        drawn_ = shown;
    }
    QPainter(this).drawPixmap(0, 0, drawing_);
}

void KeptDrawingScrollBar::mousePressEvent(QMouseEvent* event) {
    held_ = event->buttons();
    QScrollBar::mousePressEvent(event);
}

void KeptDrawingScrollBar::mouseReleaseEvent(QMouseEvent* event) {
    held_ = event->buttons();
    QScrollBar::mouseReleaseEvent(event);
    update();
}
