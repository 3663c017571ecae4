#include "vcl/BoxCaption.h"

#include "vcl/TApplication.h"
#include "vcl/TForm.h"

#include <QApplication>
#include <QFontMetrics>

int CaptionWidthFor(const QString& title) {
    constexpr int kCaptionButtonsAndMargins = 120;
    return QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title) +
           kCaptionButtonsAndMargins;
}

QWidget* WindowBoxesComeOver() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    if (!Application)
        return nullptr;
    if (TForm* main = Application->MainForm(); main && main->isVisible())
        return main;
    const std::vector<TForm*>& forms = Application->Forms();
    for (auto form = forms.rbegin(); form != forms.rend(); ++form)
        if ((*form)->isVisible())
            return *form;
    return nullptr;
}
