#pragma once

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

private:
    void autoSize();
    bool autoSize_ = true;
};
