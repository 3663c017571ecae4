#include "components/CaptionMove.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

CaptionMove* CaptionMove::Start(QWidget* caption, QWidget* window) {
    return new CaptionMove(caption, window);
}

CaptionMove::CaptionMove(QWidget* caption, QWidget* window)
    : QObject(caption), caption_(caption), window_(window), start_(window->pos()) {
    const QPoint middle = caption->mapToGlobal(caption->rect().center());
    offset_ = middle - window->pos();
    QCursor::setPos(middle);
    caption->installEventFilter(this);
    window->installEventFilter(this);
    // The pointer moves the window with no button held.
    tracking_ = caption->hasMouseTracking();
    caption->setMouseTracking(true);
    caption->grabMouse(Qt::SizeAllCursor);
    caption->grabKeyboard();
}

CaptionMove::~CaptionMove() {
    releaseGrabs();
}

void CaptionMove::releaseGrabs() {
    caption_->removeEventFilter(this);
    window_->removeEventFilter(this);
    caption_->setMouseTracking(tracking_);
    if (QWidget::mouseGrabber() == caption_)
        caption_->releaseMouse();
    if (QWidget::keyboardGrabber() == caption_)
        caption_->releaseKeyboard();
}

void CaptionMove::moveBy(QPoint step) {
    window_->move(window_->pos() + step);
    // The pointer goes along, so that it stays on the caption bar.
    QCursor::setPos(window_->pos() + offset_);
}

void CaptionMove::end(bool putBack) {
    if (ended_)
        return;
    ended_ = true;
    releaseGrabs();
    if (putBack)
        window_->move(start_);
    deleteLater();
}

bool CaptionMove::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        if (event->type() == QEvent::Hide || event->type() == QEvent::WindowDeactivate)
            end(false);
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseMove:
        window_->move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - offset_);
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        end(false);
        return true;
    case QEvent::MouseButtonRelease:
        return true;
    case QEvent::KeyPress:
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Left:
            moveBy({-kKeyStep, 0});
            break;
        case Qt::Key_Right:
            moveBy({kKeyStep, 0});
            break;
        case Qt::Key_Up:
            moveBy({0, -kKeyStep});
            break;
        case Qt::Key_Down:
            moveBy({0, kKeyStep});
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            end(false);
            break;
        case Qt::Key_Escape:
            end(true);
            break;
        default:
            break;
        }
        return true;
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        return true;
    default:
        return false;
    }
}
