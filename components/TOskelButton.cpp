#include "components/TOskelButton.h"

#include "components/CaptionedButton.h"
#include "vcl/Colors.h"
#include "vcl/Fonts.h"

#include "vcl/AssistiveTechnology.h"

#include <QKeyEvent>
#include <QPainter>

TOskelButton::TOskelButton(QWidget* parent, const QString& name, const QString& caption,
                           const QRect& rect)
    : QAbstractButton(parent) {
    SetUpCaptionedButton(this, name, caption, rect);
    setFont(ArialFont(13, fsBold));
    setAttribute(Qt::WA_Hover);
}

QColor TOskelButton::LedColor() const {
    if (!isEnabled())
        return ledOff_;
    if (isDown())
        return clLime;
    return underMouse() ? ledOn_ : ledOff_;
}

void TOskelButton::paintEvent(QPaintEvent* event) {
    // Its rounded face is drawn once per look, and put back while nothing in it or behind it
    // changes.
    const Shown shown{BasicLook::Of(*this, text()), isDown(), hasFocus(), borderColor_.rgba(),
                      LedColor().rgba()};
    drawing_.Paint(this, event, shown, true, [this] { draw(); });
}

void TOskelButton::draw() {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient face(r.topLeft(), r.bottomLeft());
    face.setColorAt(0, QColor(236, 236, 236));
    face.setColorAt(1, clSilver);
    p.setBrush(face);
    p.setPen(QPen(borderColor_, 1));
    p.drawRoundedRect(r, 6, 6);

    const qreal led = 7;
    const QRectF ledRect(7, (height() - led) / 2, led, led);
    p.setBrush(LedColor());
    p.setPen(QPen(QColor(64, 64, 64), 1));
    p.drawEllipse(ledRect);

    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(font());
    p.setPen(isEnabled() ? clBlack : clGray);
    const int shift = isDown() ? 1 : 0;
    p.drawText(rect().adjusted(int(ledRect.right()) + 2 + shift, shift, -3 + shift, shift),
               Qt::AlignCenter, text());
    DrawKeyboardFocus(p, this, rect().adjusted(3, 3, -3, -3));
}

void TOskelButton::keyPressEvent(QKeyEvent* event) {
    if (IsPressKey(event->key()) && !event->isAutoRepeat()) {
        event->accept();
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}
