#pragma once

#include "vcl/Colors.h"

#include <QColor>
#include <QWidget>

// Lines and frames in two colours of its own: a box is a raised or lowered edge, a frame an
// etched double line, a top line one edge along the top (lowered: the shaded colour above the
// lit one).
class TSuperBevel : public QWidget {
    Q_OBJECT
public:
    enum class TShape { sbBox, sbFrame, sbTopLine };
    enum class TStyle { sbLowered, sbRaised };

    TSuperBevel(QWidget* parent, const QString& name, const QRect& rect, TShape shape,
                TStyle style);

    // The colours of the lit and of the shaded edges, and the width of each edge.
    void SetColors(const QColor& highlight, const QColor& shadow);
    void SetBevelWidth(int width);
    TShape Shape() const { return shape_; }
    TStyle Style() const { return style_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TShape shape_;
    TStyle style_;
    QColor highlight_{clWhite};
    QColor shadow_{clGray};
    int width_ = 1;
};
