#pragma once

#include <QAbstractButton>

// What every button of the window definitions starts from: its component name, its caption
// (also the name a screen reader speaks) and its place.
void SetUpCaptionedButton(QAbstractButton* button, const QString& name, const QString& caption,
                          const QRect& rect);
