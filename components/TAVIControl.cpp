#include "components/TAVIControl.h"

#include "components/Accessibility.h"
#include "components/PixelArt.h"
#include "platform/AviClipFrames.h"
#include "platform/Error.h"

#include <QPainter>
#include <algorithm>
#include <new>

TAVIControl::TAVIControl(QWidget* parent, const QString& name, const QRect& rect)
    : QWidget(parent) {
    setObjectName(name);
    setGeometry(rect);
    // The page that holds the control gives it a name a reader can use.
    SetAccessible(this, QAccessible::Animation, QString());
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &TAVIControl::NextFrame);
}

TAVIControl::~TAVIControl() = default;

void TAVIControl::SetFileName(const QString& fileName) {
    if (fileName == fileName_)
        return;
    close();
    fileName_ = fileName;
}

void TAVIControl::SetState(int state) {
    if (state == state_)
        return;
    switch (state) {
    case kClosed:
        close();
        break;
    case kOpen:
        if (state_ == kClosed && !open())
            return;
        stop();
        state_ = kOpen;
        break;
    case kPlaying:
        close();
        if (!open())
            return;
        // One playback without repeats: the state reads "open" while it runs.
        state_ = kOpen;
        playing_ = true;
        playback_.start();
        scheduleNextFrame();
        break;
    default:
        break;
    }
}

int TAVIControl::FrameIndex() const {
    return frames_ ? frames_->Index() : -1;
}

int TAVIControl::FrameCount() const {
    return frames_ ? frames_->Count() : 0;
}

bool TAVIControl::open() {
    try {
        AviClip clip = OpenAviClip(fileName_);
        frameIntervalUs_ = clip.frameIntervalUs;
        frames_ = std::make_unique<AviClipFrames>(std::move(clip));
    } catch (const Error& e) {
        openError_ = e.message();
        close();
        return false;
    } catch (const std::bad_alloc&) {
        openError_ = QStringLiteral("not enough memory for the clip");
        close();
        return false;
    }
    openError_.clear();
    state_ = kOpen;
    transparentColour_ = frames_->Image().pixel(0, 0);
    resize(frames_->Image().size());
    showFrame();
    return true;
}

void TAVIControl::stop() {
    playing_ = false;
    timer_.stop();
}

void TAVIControl::close() {
    stop();
    frames_.reset();
    picture_ = QImage();
    frameIntervalUs_ = 0;
    state_ = kClosed;
    update();
}

void TAVIControl::NextFrame() {
    if (!playing_ || !frames_->Advance())
        return;
    showFrame();
    scheduleNextFrame();
}

// Frame n is due n intervals after the first, however late the frames before it came.
void TAVIControl::scheduleNextFrame() {
    if (frames_->Index() + 1 >= frames_->Count()) {
        playing_ = false;
        return;
    }
    const qint64 dueUs = qint64(frames_->Index() + 1) * frameIntervalUs_;
    const qint64 nowUs = playback_.nsecsElapsed() / 1000;
    timer_.start(int(std::max<qint64>(0, (dueUs - nowUs + 999) / 1000)));
}

void TAVIControl::showFrame() {
    QImage frame = frames_->Image();
    if (frame.format() == QImage::Format_Indexed8) {
        QList<QRgb> colours = frame.colorTable();
        for (QRgb& colour : colours)
            colour = colour == transparentColour_ ? qRgba(0, 0, 0, 0) : colour;
        frame.setColorTable(colours);
        picture_ = frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    } else {
        picture_ = frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < picture_.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(picture_.scanLine(y));
            for (int x = 0; x < picture_.width(); ++x)
                if (row[x] == transparentColour_)
                    row[x] = qRgba(0, 0, 0, 0);
        }
    }
    update();
    emit FrameShown(frames_->Index());
}

void TAVIControl::paintEvent(QPaintEvent*) {
    if (picture_.isNull())
        return;
    QPainter p(this);
    DrawPixelArt(p, QPoint(0, 0), picture_);
}
