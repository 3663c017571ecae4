#include "components/TBanner.h"

#include "components/Accessibility.h"

#include <QEvent>
#include <QPainter>

TBanner::TBanner(QWidget* parent, const QString& name, const QString& text, const QRect& rect)
    : QWidget(parent), text_(text), offset_(rect.width()) {
    setObjectName(name);
    setGeometry(rect);
    SetAccessible(this, QAccessible::StaticText, text);
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&timer_, &QTimer::timeout, this, &TBanner::Step);
    timer_.start(kIntervalMs);
}

int TBanner::TextWidth() const {
    if (textWidth_ < 0)
        textWidth_ = fontMetrics().horizontalAdvance(text_);
    return textWidth_;
}

void TBanner::render() {
    // The text is drawn once into a bitmap, at the screen's resolution.
    const qreal ratio = devicePixelRatioF();
    const QSize size(TextWidth() + 1, height());
    rendered_ = QPixmap(size * ratio);
    rendered_.setDevicePixelRatio(ratio);
    rendered_.fill(palette().color(QPalette::Window));
    QPainter p(&rendered_);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignLeft | Qt::AlignVCenter, text_);
}

void TBanner::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) {
        rendered_ = QPixmap();
        textWidth_ = -1;
    }
    QWidget::changeEvent(event);
}

void TBanner::Step() {
    offset_ -= kStep;
    if (offset_ + TextWidth() <= 0)
        offset_ = width();
    update();
}

void TBanner::paintEvent(QPaintEvent*) {
    if (rendered_.isNull() || !qFuzzyCompare(rendered_.devicePixelRatio(), devicePixelRatioF()))
        render();
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    p.drawPixmap(offset_, 0, rendered_);
}
