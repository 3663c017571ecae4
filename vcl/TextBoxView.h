#pragma once

#include "vcl/KeptDrawing.h"

#include <QPlainTextEdit>
#include <QPointF>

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
    // A page shown again puts its text back as it was drawn, while nothing in it has changed.
    void paintEvent(QPaintEvent* event) override;

private:
    // What the text area shows.
    struct Shown {
        QSize size;
        qreal scale = 0;
        const QObject* layout = nullptr;
        quint64 layoutChanges = 0;
        int revision = 0;
        QPointF offset;
        int firstBlock = 0;
        qint64 palette = 0;
        QPalette::ColorGroup group = QPalette::Active;
        QFont font;
        QString placeholder;
        bool enabled = false;
        const QStyle* style = nullptr;
        bool operator==(const Shown&) const = default;
    };

    void endDrag();
    Shown shown();

    bool dragging_ = false;
    KeptDrawing<Shown> drawing_;
    const QObject* watchedLayout_ = nullptr;
    quint64 layoutChanges_ = 0;
};
