#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

// A tiled bitmap; in transparent mode the pixels of one colour let the background show.
class TwiaTile : public QWidget {
    Q_OBJECT
public:
    TwiaTile(QWidget* parent, const QString& name, const QRect& rect, const QImage& bitmap);
    void SetTransparentColor(const QColor& key);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage bitmap_;
};
