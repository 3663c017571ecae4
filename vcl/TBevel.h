#pragma once

#include <QWidget>

enum class TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine };
enum class TBevelStyle { bsLowered, bsRaised };

// Lines and frames in the two greys of a lowered or raised edge.
class TBevel : public QWidget {
    Q_OBJECT
public:
    TBevel(QWidget* parent, const QString& name, const QRect& rect, TBevelShape shape,
           TBevelStyle style = TBevelStyle::bsLowered);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TBevelShape shape_;
    TBevelStyle style_;
};
