#pragma once

#include <QAbstractButton>

class QPainter;

// What every button of the window definitions starts from: its component name, its caption
// (also the name a screen reader speaks) and its place.
void SetUpCaptionedButton(QAbstractButton* button, const QString& name, const QString& caption,
                          const QRect& rect);

// The dotted frame of the keyboard focus, drawn inside `rect` while `button` has the focus
// (which it takes only while assistive technology is active).
void DrawKeyboardFocus(QPainter& painter, const QAbstractButton* button, const QRect& rect);
