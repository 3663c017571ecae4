#include "components/TBitCheckBox.h"

#include "components/CaptionedButton.h"
#include "components/PixelArt.h"
#include "vcl/Colors.h"
#include "vcl/Handlers.h"

#include <QPainter>

namespace {

// The gap between the glyph and the caption.
constexpr int kCaptionGap = 4;

} // namespace

TBitCheckBox::TBitCheckBox(QWidget* parent, const QString& name, const QString& caption,
                           const QRect& rect)
    : QAbstractButton(parent) {
    SetUpCaptionedButton(this, name, caption, rect);
    // Checkable, so toggling is the button's own and assistive tools see a check box.
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    ConnectHandler(this, &QAbstractButton::clicked, this, [this] {
        if (OnClick)
            OnClick();
    });
}

void TBitCheckBox::SetGlyphs(const Glyphs& glyphs) {
    glyphs_ = glyphs;
    update();
}

void TBitCheckBox::SetState(TCheckBoxState state) {
    state_ = state;
    setChecked(state == TCheckBoxState::cbChecked);
    update();
}

void TBitCheckBox::SetChecked(bool on) {
    SetState(on ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked);
}

void TBitCheckBox::nextCheckState() {
    SetChecked(state_ != TCheckBoxState::cbChecked);
}

const QImage& TBitCheckBox::glyph() const {
    switch (state_) {
    case TCheckBoxState::cbChecked:
        return glyphs_.checked;
    case TCheckBoxState::cbGrayed:
        return glyphs_.grayed;
    case TCheckBoxState::cbUnchecked:
        break;
    }
    return glyphs_.unchecked;
}

QRect TBitCheckBox::CaptionRect() const {
    const int left = glyph().width() + kCaptionGap;
    const QFontMetrics metrics(font());
    const int width = std::min(metrics.horizontalAdvance(text()) + 2, this->width() - left);
    const int height = std::min(metrics.height() + 2, this->height());
    return QRect(left, (this->height() - height) / 2, std::max(0, width), height);
}

void TBitCheckBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QImage& picture = glyph();
    DrawPixelArt(p, QPoint(0, (height() - picture.height()) / 2), picture);

    const QRect caption = CaptionRect();
    p.setFont(font());
    p.setPen(isEnabled() ? palette().color(QPalette::WindowText) : clGray);
    p.drawText(caption, Qt::AlignCenter, text());
    if (hasFocus()) {
        QPen dotted(palette().color(QPalette::WindowText), 1, Qt::DotLine);
        p.setPen(dotted);
        p.setBrush(Qt::NoBrush);
        p.drawRect(caption.adjusted(0, 0, -1, -1));
    }
}
