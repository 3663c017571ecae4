#include "components/TJPEGImage.h"

#include "components/Accessibility.h"
#include "components/PixelArt.h"
#include "platform/JpegDecoder.h"

#include <QPainter>

TJPEGImage::TJPEGImage(QWidget* parent, const QString& name, const QRect& rect) : QWidget(parent) {
    setObjectName(name);
    setGeometry(rect);
    SetAccessible(this, QAccessible::Graphic, name);
}

void TJPEGImage::SetFileName(const QString& fileName) {
    fileName_ = fileName.left(kMaxFileName);
    if (fileName_.isEmpty())
        return;
    picture_ = DecodeJpegFile(fileName_);
    if (autoSize_)
        resize(picture_.size());
    update();
}

void TJPEGImage::paintEvent(QPaintEvent*) {
    if (picture_.isNull())
        return;
    QPainter p(this);
    QPoint at(0, 0);
    if (center_)
        at = QPoint((width() - picture_.width()) / 2, (height() - picture_.height()) / 2);
    DrawPixelArt(p, at, picture_);
}
