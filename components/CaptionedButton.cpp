#include "components/CaptionedButton.h"

#include "components/Accessibility.h"

void SetUpCaptionedButton(QAbstractButton* button, const QString& name, const QString& caption,
                          const QRect& rect) {
    InstallAccessibleButtons();
    button->setObjectName(name);
    button->setText(caption);
    button->setAccessibleName(caption);
    button->setGeometry(rect);
}
