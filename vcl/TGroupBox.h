#pragma once

#include <QGroupBox>

// A group box of the classic look: an etched frame whose caption is set into its top line,
// eight pixels in from the left, on the box's own background.
class TGroupBox : public QGroupBox {
    Q_OBJECT
public:
    TGroupBox(QWidget* parent, const QString& caption, const QRect& rect);

protected:
    void paintEvent(QPaintEvent* event) override;
};
