#pragma once

#include "vcl/Colors.h"
#include "vcl/KeptDrawing.h"

#include <QAbstractButton>
#include <QColor>

// A rounded button with a small LED left of its caption showing the mouse state: off colour
// while the mouse is elsewhere, on colour under the mouse, bright green while held down.
class TOskelButton : public QAbstractButton {
    Q_OBJECT
public:
    TOskelButton(QWidget* parent, const QString& name, const QString& caption, const QRect& rect);

    void SetBorderColor(const QColor& c) {
        borderColor_ = c;
        update();
    }
    void SetLedOffColor(const QColor& c) {
        ledOff_ = c;
        update();
    }
    void SetLedOnColor(const QColor& c) {
        ledOn_ = c;
        update();
    }
    QColor LedColor() const;

    QSize sizeHint() const override { return size(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    // Only while the button can have the focus: Return presses it.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // What the button shows.
    struct Shown {
        BasicLook look;
        bool down = false, focused = false;
        QRgb border = 0, led = 0;
        bool operator==(const Shown&) const = default;
    };

    void draw();

    KeptDrawing<Shown> drawing_;
    QColor borderColor_{clNavy};
    QColor ledOff_{clSilver};
    QColor ledOn_{clTeal};
};
