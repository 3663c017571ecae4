#pragma once

#include <QPlainTextEdit>

// What a text box shows on screen: its laid-out text and scroll bar. Read-only plain text,
// word wrap, a vertical scroll bar only when needed, no border, no focus of its own (the box
// takes it and hands its keys on). In the box's automatic drag mode a press shows the no-drop
// cursor until the button is released and never selects.
class TextBoxView : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextBoxView(QWidget* box);

    // Lays `text` out, with the scroll bar in place first where the text is sure to need it.
    void ShowText(const QString& text, int paragraphs);
    bool Dragging() const { return dragging_; }

    // The box's keyboard and focus, handled as the view would handle its own.
    void TakeKeyPress(QKeyEvent* event) { keyPressEvent(event); }
    void TakeKeyRelease(QKeyEvent* event) { keyReleaseEvent(event); }
    // A shortcut's override, a context menu from the keyboard.
    void TakeEvent(QEvent* event) { QPlainTextEdit::event(event); }
    void TakeFocusIn(QFocusEvent* event) { focusInEvent(event); }
    void TakeFocusOut(QFocusEvent* event) { focusOutEvent(event); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void endDrag();

    bool dragging_ = false;
};
