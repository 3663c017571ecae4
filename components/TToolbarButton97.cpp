#include "components/TToolbarButton97.h"

#include "components/CaptionedButton.h"
#include "components/PixelArt.h"
#include "vcl/AssistiveTechnology.h"
#include "vcl/Colors.h"
#include "vcl/Edges.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

TToolbarButton97::TToolbarButton97(QWidget* parent, const QString& name, const QString& caption,
                                   const QRect& rect)
    : QAbstractButton(parent) {
    SetUpCaptionedButton(this, name, caption, rect);
    setAttribute(Qt::WA_Hover);
}

void TToolbarButton97::SetDropdownArrow(bool on) {
    dropdownArrow_ = on;
    update();
}

void TToolbarButton97::SetDropdownMenu(QMenu* menu) {
    if (menu_)
        menu_->removeEventFilter(this);
    menu_ = menu;
    if (menu_) {
        menu_->installEventFilter(this);
        // A screen reader names the menu after the button that drops it.
        if (menu_->accessibleName().isEmpty())
            menu_->setAccessibleName(text());
    }
    SetDropdownArrow(menu != nullptr);
}

void TToolbarButton97::SetGlyph(const QPixmap& normal, const QPixmap& disabled) {
    glyph_ = normal;
    disabledGlyph_ = disabled;
    update();
}

void TToolbarButton97::mousePressEvent(QMouseEvent* event) {
    if (menu_ && event->button() == Qt::LeftButton) {
        DropMenu();
        return;
    }
    QAbstractButton::mousePressEvent(event);
}

void TToolbarButton97::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (menu_ && (IsPressKey(key) || key == Qt::Key_Space || key == Qt::Key_Down)) {
        event->accept();
        // Dropped from the keyboard, the menu starts on its first entry, as a menu bar's does.
        QTimer::singleShot(0, menu_, [menu = menu_] {
            const QList<QAction*> entries = menu->actions();
            if (menu->isVisible() && !menu->activeAction() && !entries.isEmpty())
                menu->setActiveAction(entries.first());
        });
        DropMenu();
        return;
    }
    if (!menu_ && IsPressKey(key) && !event->isAutoRepeat()) {
        event->accept();
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

// The menu drops down from the button's bottom-left corner and is tracked until it closes.
void TToolbarButton97::DropMenu() {
    if (!menu_)
        return;
    setDown(true);
    menu_->exec(mapToGlobal(QPoint(0, height())));
    setDown(false);
    // The menu had the mouse: no leave event told the button that the mouse went elsewhere.
    setAttribute(Qt::WA_UnderMouse, rect().contains(mapFromGlobal(QCursor::pos())));
    update();
}

// A press outside the open menu closes it, and that is all it does: the press is not handed
// on to what lies under the mouse (Qt would, on some platforms), so that a press on this
// button does not drop the menu again at once and a press on another control does not act.
bool TToolbarButton97::eventFilter(QObject* watched, QEvent* event) {
    // The event's type first: while the menu is being destroyed its last events come here,
    // and only a live menu may be looked at through its pointer.
    if (event->type() == QEvent::MouseButtonPress && watched == menu_) {
        const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        if (!menu_->geometry().contains(at))
            menu_->setAttribute(Qt::WA_NoMouseReplay, true);
    }
    return QAbstractButton::eventFilter(watched, event);
}

void TToolbarButton97::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const bool down = isDown();
    if (isEnabled() && (down || underMouse())) {
        const EdgeRing raised{ClassicColor::Highlight, ClassicColor::Shadow};
        const EdgeRing lowered{ClassicColor::Shadow, ClassicColor::Highlight};
        DrawEdge(p, rect(), {down ? lowered : raised});
    }
    const int shift = down ? 1 : 0;
    QRect content = rect().adjusted(2 + shift, 1 + shift, -2 + shift, -1 + shift);
    if (dropdownArrow_) {
        const int ax = content.right() - 6;
        const int ay = content.center().y() - 1;
        p.setPen(Qt::NoPen);
        p.setBrush(isEnabled() ? clBlack : clGray);
        const QPoint arrow[3] = {{ax, ay}, {ax + 5, ay}, {ax + 2, ay + 3}};
        p.drawPolygon(arrow, 3);
        content.setRight(ax - 2);
    }
    const QPixmap& glyph = isEnabled() ? glyph_ : disabledGlyph_;
    p.setFont(font());
    const int textWidth = p.fontMetrics().horizontalAdvance(text());
    int x = content.left() + (content.width() - textWidth) / 2;
    if (!glyph.isNull()) {
        const int gw = int(glyph.width() / glyph.devicePixelRatio());
        const int gh = int(glyph.height() / glyph.devicePixelRatio());
        const int total = gw + 4 + textWidth;
        const int gx = content.left() + (content.width() - total) / 2;
        DrawPixelArt(p, QPoint(gx, content.top() + (content.height() - gh) / 2), glyph);
        x = gx + gw + 4;
    }
    p.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : clGray);
    p.drawText(QRect(x, content.top(), textWidth + 1, content.height()),
               Qt::AlignLeft | Qt::AlignVCenter, text());
    DrawKeyboardFocus(p, this, rect().adjusted(2, 2, -2, -2));
}
