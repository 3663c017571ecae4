#include "components/TUrlLabel.h"

#include "components/Accessibility.h"
#include "platform/DesktopOpen.h"
#include "vcl/AssistiveTechnology.h"
#include "vcl/Fonts.h"
#include "vcl/TScreen.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

TUrlLabel::TUrlLabel(QWidget* parent, const QString& name, const QString& caption,
                     const QString& target, QPoint position)
    : TLabel(parent, name, caption, position), target_(target) {
    SetFont(MsSansSerifFont(11, fsUnderline)).SetColor(kLinkColor);
    setCursor(ScreenCursor(crUrlHand));
    setToolTip(target_);
    SetAccessible(this, QAccessible::Link, caption);
    setAccessibleDescription(target_);
    TakesFocusForAssistiveTechnology(this);

    popup_ = new QMenu(this);
    QAction* copy = popup_->addAction(QStringLiteral("Copy"));
    connect(copy, &QAction::triggered, this, [this] { CopyCaption(); });
}

QColor TUrlLabel::TextColor() const {
    return palette().color(QPalette::WindowText);
}

void TUrlLabel::Click() {
    OpenWithDesktop(target_.trimmed().isEmpty() ? text() : target_);
}

void TUrlLabel::CopyCaption() const {
    QGuiApplication::clipboard()->setText(text());
}

void TUrlLabel::hold(bool armsClick) {
    if (!held_)
        restColor_ = TextColor();
    held_ = true;
    clickArmed_ = armsClick;
    SetColor(kHeldColor);
}

void TUrlLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        hold(true);
    event->accept();
}

// The second press of a double-click holds the link but does not click it again: a
// double-click opens the target once.
void TUrlLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        hold(false);
    event->accept();
}

void TUrlLabel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton || !held_)
        return;
    held_ = false;
    SetColor(restColor_);
    if (clickArmed_ && rect().contains(event->position().toPoint()))
        Click();
}

void TUrlLabel::contextMenuEvent(QContextMenuEvent* event) {
    popup_->popup(event->globalPos());
    event->accept();
}

void TUrlLabel::keyPressEvent(QKeyEvent* event) {
    if ((IsPressKey(event->key()) || event->key() == Qt::Key_Space) && !event->isAutoRepeat()) {
        event->accept();
        Click();
        return;
    }
    TLabel::keyPressEvent(event);
}

void TUrlLabel::paintEvent(QPaintEvent* event) {
    TLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter p(this);
    p.setPen(QPen(TextColor(), 1, Qt::DotLine));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
