#include "components/CaptionedButton.h"

#include "components/Accessibility.h"
#include "vcl/AssistiveTechnology.h"

#include <QPainter>

void SetUpCaptionedButton(QAbstractButton* button, const QString& name, const QString& caption,
                          const QRect& rect) {
    InstallAccessibleButtons();
    button->setObjectName(name);
    button->setText(caption);
    button->setAccessibleName(caption);
    SayWithoutBlanks(button, caption);
    button->setGeometry(rect);
    // Pressed with the mouse only, unless assistive technology reads the window.
    button->setFocusPolicy(Qt::NoFocus);
    TakesFocusForAssistiveTechnology(button);
}

void DrawKeyboardFocus(QPainter& painter, const QAbstractButton* button, const QRect& rect) {
    if (!button->hasFocus())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}
