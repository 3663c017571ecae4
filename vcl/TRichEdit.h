#pragma once

#include <QPlainTextEdit>
#include <QStringList>
#include <QWidget>
#include <functional>

class TextBoxView;

// A read-only plain-text box: word wrap, a vertical scroll bar only when needed, no border,
// no caret (unless assistive technology reads it). It is never focused by the mouse; in its
// automatic drag mode a press shows the no-drop cursor until the button is released and never
// selects. Most boxes of a window are on pages not shown yet: a box holds its place, font and
// text from the start, and makes its text view (document, viewport, scroll bar) when first
// shown, or when first asked for it.
class TRichEdit : public QWidget {
    Q_OBJECT
public:
    TRichEdit(QWidget* parent, const QString& name);

    // The text as stored: one entry per paragraph. The box lays it out when first shown.
    const QStringList& Lines() const;
    void SetLines(const QStringList& lines);
    // The text as `source` gives it, asked for when first needed: shown, saved, read out.
    void SetLines(std::function<QStringList()> source);

    void setVerticalScrollBarPolicy(Qt::ScrollBarPolicy policy);
    Qt::ScrollBarPolicy verticalScrollBarPolicy() const { return scrollBarPolicy_; }

    // What shows the text, made now if it was not yet. Its document is laid out once the box
    // is shown, or at once while assistive technology reads the box.
    QPlainTextEdit* TextView();
    bool HasTextView() const { return view_ != nullptr; }

    bool Dragging() const;
    // Only while assistive technology is active: the keyboard moves a caret through the text.
    bool HasCaret() const { return caret_; }

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void makeView();
    void fill();
    void tellCaretMoved();
    void tellSelectionChanged();

    mutable QStringList lines_;
    mutable std::function<QStringList()> source_;
    TextBoxView* view_ = nullptr;
    Qt::ScrollBarPolicy scrollBarPolicy_ = Qt::ScrollBarAsNeeded;
    bool filled_ = true;
    bool caret_ = false;
};
