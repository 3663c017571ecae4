#pragma once

#include "vcl/Colors.h"
#include "vcl/TLabel.h"

#include <QColor>

class QMenu;

// The screen cursor the links show: the program's hand, registered under this number.
inline constexpr int crUrlHand = 5;

// A link: its caption in blue underlined text, its target as the tooltip. A click (pressed
// and released on it with the left button) hands the target, or the caption when the target
// is blank, to the desktop's default program; while the button is held the text is purple.
// Its own pop-up menu has one entry, "Copy", which puts the caption on the clipboard.
class TUrlLabel : public TLabel {
    Q_OBJECT
public:
    TUrlLabel(QWidget* parent, const QString& name, const QString& caption, const QString& target,
              QPoint position);

    static inline const QColor kLinkColor = clBlue;
    static inline const QColor kHeldColor = clPurple;

    QString Caption() const { return text(); }
    QString Target() const { return target_; }
    QColor TextColor() const;
    QMenu* PopupMenu() const { return popup_; }

    // What a click does, without the mouse.
    void Click();
    void CopyCaption() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Only while the link can have the focus: Return or the space bar opens it.
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void hold(bool armsClick);

    QString target_;
    QMenu* popup_ = nullptr;
    QColor restColor_;
    bool held_ = false;
    bool clickArmed_ = false;
};
