#include "windows/PageStyle.h"

#include "vcl/Fonts.h"

void StyleTitleBar(TGradPan* bar) {
    bar->setFont(ArialFont(13, fsBold));
    QPalette p = bar->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    bar->setPalette(p);
    bar->SetBackgroundEffect(TBackgroundEffect::bdVertIn);
    bar->SetColors(QColor(128, 128, 128), QColor(192, 192, 192));
    bar->SetTextEffect(TTextEffect::teEmbossed, Qt::yellow);
}
