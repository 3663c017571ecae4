#include "windows/PageStyle.h"

#include "vcl/Colors.h"
#include "vcl/Fonts.h"

void StyleTitleBar(TGradPan* bar) {
    bar->setFont(ArialFont(13, fsBold));
    QPalette p = bar->palette();
    p.setColor(QPalette::WindowText, clBlack);
    bar->setPalette(p);
    bar->SetBackgroundEffect(TBackgroundEffect::bdVertIn);
    bar->SetColors(clGray, clSilver);
    bar->SetTextEffect(TTextEffect::teEmbossed, clYellow);
}
