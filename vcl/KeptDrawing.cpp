#include "vcl/KeptDrawing.h"

#include <QBackingStore>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <cstring>
#include <optional>

namespace {

// Where the widget's pixels lie in its window's backing store, while it is painted whole into it.
struct Place {
    QImage* store;
    QRect rect;
};

// `painter` is open on the widget.
std::optional<Place> placeInBackingStore(QWidget* widget, const QPaintEvent* event,
                                         QPainter& painter) {
    if (!painter.isActive() || !(QRegion(widget->rect()) - event->region()).isEmpty())
        return std::nullopt;
    QBackingStore* store = widget->backingStore();
    // The painter names the widget; its engine paints into the backing store.
    QPaintDevice* device = painter.paintEngine()->paintDevice();
    if (!store || device != store->paintDevice() || device->devType() != QInternal::Image)
        return std::nullopt;
    const QTransform toDevice = painter.deviceTransform();
    if (toDevice.type() > QTransform::TxScale)
        return std::nullopt;
    auto* image = static_cast<QImage*>(device);
    // Pixels of whole bytes, as every backing store's are.
    if (image->depth() < 8 || image->depth() % 8 != 0)
        return std::nullopt;
    const QRect rect = toDevice.mapRect(QRectF(widget->rect())).toAlignedRect();
    if (rect.isEmpty() || !image->rect().contains(rect))
        return std::nullopt;
    return Place{image, rect};
}

std::optional<Place> placeInBackingStore(QWidget* widget, const QPaintEvent* event) {
    QPainter painter(widget);
    return placeInBackingStore(widget, event, painter);
}

bool samePixels(const QImage& kept, const Place& place) {
    const QImage& store = *place.store;
    if (kept.size() != place.rect.size() || kept.format() != store.format())
        return false;
    const size_t rowBytes = size_t(place.rect.width()) * size_t(store.depth() / 8);
    const size_t skip = size_t(place.rect.x()) * size_t(store.depth() / 8);
    for (int y = 0; y < kept.height(); ++y)
        if (std::memcmp(kept.constScanLine(y), store.constScanLine(place.rect.y() + y) + skip,
                        rowBytes) != 0)
            return false;
    return true;
}

// What lies behind an opaque widget is its own background, which what it shows includes.
bool paintsOverAll(const QWidget* widget) {
    if (!widget->autoFillBackground())
        return false;
    const QBrush& background = widget->palette().brush(widget->backgroundRole());
    return background.style() == Qt::SolidPattern && background.isOpaque();
}

// Every kept drawing, the one put back last at the front. The list outlives every widget, also
// one destroyed after the program's statics.
std::list<KeptPixels*>& inUse() {
    static auto* kept = new std::list<KeptPixels*>;
    return *kept;
}

qsizetype& keptBytes() {
    static qsizetype bytes = 0;
    return bytes;
}

qsizetype bytesOf(const QImage& behind, const QImage& drawing) {
    return behind.sizeInBytes() + drawing.sizeInBytes();
}

} // namespace

qsizetype KeptPixels::KeptBytes() {
    return keptBytes();
}

void KeptPixels::markUsed() {
    std::list<KeptPixels*>& kept = inUse();
    if (listed_)
        kept.splice(kept.begin(), kept, inUse_);
    else
        inUse_ = kept.insert(kept.begin(), this);
    listed_ = true;
}

bool KeptPixels::PutBack(QWidget* widget, const QPaintEvent* event) {
    if (drawing_.isNull())
        return false;
    QPainter painter(widget);
    const std::optional<Place> place = placeInBackingStore(widget, event, painter);
    if (!place || drawing_.size() != place->rect.size() ||
        drawing_.format() != place->store->format() || behind_.isNull() != paintsOverAll(widget) ||
        (!behind_.isNull() && !samePixels(behind_, *place)))
        return false;
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), drawing_);
    markUsed();
    return true;
}

bool KeptPixels::DrawAndKeep(QWidget* widget, const QPaintEvent* event,
                             const std::function<void()>& draw) {
    // A paint of part of the widget, or one for grab() or render(), leaves what is kept as it is.
    const std::optional<Place> before = placeInBackingStore(widget, event);
    if (!before) {
        draw();
        return false;
    }
    Forget();
    if (!paintsOverAll(widget))
        behind_ = before->store->copy(before->rect);
    // The widget paints where it was placed, unless its paint event resized it.
    const QSize size = widget->size();
    draw();
    if (widget->size() != size) {
        Forget();
        return false;
    }
    drawing_ = before->store->copy(before->rect);
    drawing_.setDevicePixelRatio(before->store->devicePixelRatio());
    if (bytesOf(behind_, drawing_) > kKeptBytes) {
        Forget();
        return false;
    }
    keptBytes() += bytesOf(behind_, drawing_);
    markUsed();
    while (keptBytes() > kKeptBytes && inUse().back() != this)
        inUse().back()->Forget();
    return true;
}

void KeptPixels::Forget() {
    if (listed_) {
        inUse().erase(inUse_);
        listed_ = false;
        keptBytes() -= bytesOf(behind_, drawing_);
    }
    behind_ = QImage();
    drawing_ = QImage();
}
