#include "components/TJPEGImage.h"

#include "components/Accessibility.h"
#include "components/PixelArt.h"
#include "platform/JpegDecoder.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

TJPEGImage::TJPEGImage(QWidget* parent, const QString& name, const QRect& rect) : QWidget(parent) {
    setObjectName(name);
    setGeometry(rect);
    // Named by the window that shows it: what it shows, never the component's name.
    SetAccessible(this, QAccessible::Graphic, QString());
}

void TJPEGImage::SetFileName(const QString& fileName) {
    fileName_ = fileName.left(kMaxFileName);
    if (fileName_.isEmpty())
        return;
    setPicture(DecodeJpegFile(fileName_));
}

TJPEGImage::DecodedAhead TJPEGImage::DecodeAhead(const QString& fileName) {
    DecodedAhead ahead;
    ahead.fileName = fileName.left(kMaxFileName);
    if (!ahead.fileName.isEmpty())
        ahead.picture = std::async(std::launch::async, DecodeJpegFileUnlessCancelled,
                                   ahead.fileName, ahead.cancel.get_token());
    return ahead;
}

void TJPEGImage::SetFileName(DecodedAhead decoded) {
    if (!decoded.picture.valid())
        return SetFileName(decoded.fileName);
    fileName_ = decoded.fileName;
    setPicture(decoded.picture.get());
}

void TJPEGImage::setPicture(QImage picture) {
    picture_ = std::move(picture);
    if (autoSize_)
        resize(picture_.size());
    update();
}

void TJPEGImage::paintEvent(QPaintEvent* event) {
    if (picture_.isNull())
        return;
    QPoint at(0, 0);
    if (center_)
        at = QPoint((width() - picture_.width()) / 2, (height() - picture_.height()) / 2);
    // Only the part to be painted is brought to the screen's format: a photo many times the
    // screen's size would otherwise be converted whole at every paint.
    const QRect part = event->rect().intersected(QRect(at, picture_.size()));
    if (part.isEmpty())
        return;
    QPainter p(this);
    DrawPixelArt(p, part.topLeft(), picture_.copy(part.translated(-at)));
}

void TJPEGImage::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void TJPEGImage::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        emit clicked();
}
