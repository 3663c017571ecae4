#pragma once

#include <QAbstractButton>
#include <QImage>
#include <functional>

enum class TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

// A check box that draws its state with bitmaps of its own, left of its caption, and a dotted
// focus rectangle around the caption while it has the focus. Setting the state from code
// raises no click. A mouse click or the space bar toggles it (unchecked to checked, checked
// to unchecked, grayed to checked) and then runs OnClick, which sees the new state.
class TBitCheckBox : public QAbstractButton {
    Q_OBJECT
public:
    TBitCheckBox(QWidget* parent, const QString& name, const QString& caption, const QRect& rect);

    struct Glyphs {
        QImage unchecked;
        QImage checked;
        QImage grayed;
    };
    void SetGlyphs(const Glyphs& glyphs);

    TCheckBoxState State() const { return state_; }
    void SetState(TCheckBoxState state);
    // True only for the state "checked"; grayed is not checked.
    bool Checked() const { return state_ == TCheckBoxState::cbChecked; }
    void SetChecked(bool on);

    std::function<void()> OnClick;

    QSize sizeHint() const override { return size(); }
    // Where the caption is drawn, right of the glyph.
    QRect CaptionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override;

private:
    const QImage& glyph() const;

    TCheckBoxState state_ = TCheckBoxState::cbUnchecked;
    Glyphs glyphs_;
};
