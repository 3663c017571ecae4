#include "components/CaptionedButton.h"

void SetUpCaptionedButton(QAbstractButton* button, const QString& name, const QString& caption,
                          const QRect& rect) {
    button->setObjectName(name);
    button->setText(caption);
    button->setAccessibleName(caption);
    button->setGeometry(rect);
}
