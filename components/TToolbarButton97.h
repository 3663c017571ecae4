#pragma once

#include <QAbstractButton>
#include <QMenu>
#include <QPixmap>
#include <QPointer>

// A flat tool-bar button drawn over whatever lies behind it. Under the mouse it shows a
// raised edge, held down a lowered one. With a drop-down menu it shows the arrow and drops
// the menu on the press.
class TToolbarButton97 : public QAbstractButton {
    Q_OBJECT
public:
    TToolbarButton97(QWidget* parent, const QString& name, const QString& caption,
                     const QRect& rect);

    void SetDropdownArrow(bool on);
    bool DropdownArrow() const { return dropdownArrow_; }
    void SetDropdownMenu(QMenu* menu);
    QMenu* DropdownMenu() const { return menu_; }
    // Drops the menu down from the button's bottom-left corner, as the mouse press does, and
    // returns when it has closed.
    void DropMenu();
    // Two glyphs side by side: the normal one and the one for the disabled look.
    void SetGlyph(const QPixmap& normal, const QPixmap& disabled);

    QSize sizeHint() const override { return size(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // Only while the button can have the focus: Return presses it, and a menu button drops
    // its menu on Return, the space bar or the down arrow.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool dropdownArrow_ = false;
    QPointer<QMenu> menu_;
    QPixmap glyph_;
    QPixmap disabledGlyph_;
};
