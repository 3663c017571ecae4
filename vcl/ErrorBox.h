#pragma once

#include <QDialog>

// The program's error box: a stop icon beside the text, one plain "OK" button. A dialog to the
// window system, with no minimise or maximise box. The text wraps at word boundaries and, where
// one word is wider than the box (a long path), anywhere in it, so that none of it is cut off.
// It is transient for the window `over` it, where there is one, and a window manager that
// iconifies it all the same (openbox does, over the splash) sees it come straight back: nothing
// else of the program can be clicked while it is open.
class ErrorBox : public QDialog {
    Q_OBJECT
public:
    ErrorBox(const QString& title, const QString& text, QWidget* over = nullptr);

    static constexpr int kMaxTextWidth = 420;

protected:
    void changeEvent(QEvent* event) override;
};

// Shows the error box modally and returns when it is dismissed.
void ShowErrorBox(const QString& title, const QString& text);
