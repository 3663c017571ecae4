#include "components/TJPEGImage.h"

#include "components/Accessibility.h"
#include "components/PixelArt.h"
#include "platform/JpegDecoder.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

// The largest picture kept in the screen's format beside its 256 colours: a screenful. A photo
// many times the screen's size is converted only in the part that each paint needs.
constexpr qint64 kOnScreenPixels = 1280 * 1024;

TJPEGImage::Decoded inBothFormats(QImage picture) {
    TJPEGImage::Decoded decoded{std::move(picture), {}};
    const QImage& kept = decoded.picture;
    if (qint64(kept.width()) * kept.height() <= kOnScreenPixels)
        decoded.onScreen = kept.convertToFormat(
            kept.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return decoded;
}

TJPEGImage::Decoded decodeFileUnlessCancelled(const QString& fileName,
                                              const std::stop_token& cancel) {
    return inBothFormats(DecodeJpegFileUnlessCancelled(fileName, cancel));
}

} // namespace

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
    setPicture(inBothFormats(DecodeJpegFile(fileName_)));
}

TJPEGImage::DecodedAhead TJPEGImage::DecodeAhead(const QString& fileName) {
    DecodedAhead ahead;
    ahead.fileName = fileName.left(kMaxFileName);
    if (!ahead.fileName.isEmpty())
        ahead.picture = std::async(std::launch::async, decodeFileUnlessCancelled, ahead.fileName,
                                   ahead.cancel.get_token());
    return ahead;
}

void TJPEGImage::SetFileName(DecodedAhead decoded) {
    if (!decoded.picture.valid())
        return SetFileName(decoded.fileName);
    fileName_ = decoded.fileName;
    setPicture(decoded.picture.get());
}

void TJPEGImage::setPicture(Decoded decoded) {
    picture_ = std::move(decoded.picture);
    onScreen_ = std::move(decoded.onScreen);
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
    const QRect part = event->rect().intersected(QRect(at, picture_.size()));
    if (part.isEmpty())
        return;
    QPainter p(this);
    if (!onScreen_.isNull()) {
        p.setClipRect(part);
        DrawPixelArt(p, at, onScreen_);
        return;
    }
    // Only the part to be painted is brought to the screen's format.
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
