#pragma once

#include <QPixmap>
#include <QTimer>
#include <QWidget>

// One line of text scrolling from right to left, 4 pixels every 200 ms, entering at the
// right edge and starting there again once it has left on the left, without end.
class TBanner : public QWidget {
    Q_OBJECT
public:
    TBanner(QWidget* parent, const QString& name, const QString& text, const QRect& rect);

    static constexpr int kStep = 4;
    static constexpr int kIntervalMs = 200;

    QString Text() const { return text_; }
    int Offset() const { return offset_; }
    int TextWidth() const;
    // One step of the scroll, as the timer makes it.
    void Step();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void render();

    QString text_;
    QPixmap rendered_;
    mutable int textWidth_ = -1;
    int offset_;
    QTimer timer_;
};
