#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

// The Move of a window's system menu. The pointer goes to the middle of the caption bar; the
// arrow keys and the pointer's motion move the window, Return or a click ends the move where the
// window is, Escape puts it back where it was. The pointer and the keyboard stay grabbed by the
// caption bar meanwhile, and are released whenever the move ends, also when the window is hidden
// or loses the focus. The object deletes itself when the move ends.
class CaptionMove : public QObject {
    Q_OBJECT
public:
    // Starts moving `window` by its caption bar `caption`.
    static CaptionMove* Start(QWidget* caption, QWidget* window);
    ~CaptionMove() override;

    static constexpr int kKeyStep = 8; // pixels an arrow key moves the window

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CaptionMove(QWidget* caption, QWidget* window);
    void moveBy(QPoint step);
    void end(bool putBack);
    void releaseGrabs();

    QWidget* caption_;
    QWidget* window_;
    QPoint start_;          // where the window was
    QPoint offset_;         // of the pointer from the window's top-left corner
    bool tracking_ = false; // the caption's own mouse tracking
    bool ended_ = false;
};
