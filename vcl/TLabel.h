#pragma once

#include "vcl/KeptDrawing.h"

#include <QLabel>

// A static text: transparent unless given a background colour, sized to its text unless
// given a fixed size. It sizes itself again whenever its font changes, however it is set.
class TLabel : public QLabel {
    Q_OBJECT
public:
    TLabel(QWidget* parent, const QString& name, const QString& caption, QPoint position);

    TLabel& SetFont(const QFont& font);
    TLabel& SetColor(const QColor& color);
    TLabel& SetBackground(const QColor& color);
    // A fixed size turns automatic sizing off.
    TLabel& SetFixedGeometry(const QRect& rect, Qt::Alignment alignment, bool wordWrap);

protected:
    void changeEvent(QEvent* event) override;
    // Its text is laid out and drawn once, and put back while nothing in it or behind it changes.
    void paintEvent(QPaintEvent* event) override;

private:
    // What the label shows.
    struct Shown {
        BasicLook look;
        QPalette::ColorRole foreground = QPalette::NoRole;
        bool fillsBackground = false;
        int alignment = 0;
        bool wordWrap = false;
        int margin = 0, indent = 0;
        int frame = 0, lineWidth = 0, midLineWidth = 0;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        const QStyle* style = nullptr;
        bool operator==(const Shown&) const = default;
    };

    void autoSize();
    bool autoSize_ = true;
    KeptDrawing<Shown> drawing_;
};
