#pragma once

#include "vcl/Colors.h"

#include <QColor>
#include <QWidget>

// A label in raised 3-D lettering: the face colour over a shadow below right and a white
// highlight above left.
class TLabelEffect : public QWidget {
    Q_OBJECT
public:
    TLabelEffect(QWidget* parent, const QString& name, const QString& caption, const QRect& rect);

    QString Caption() const { return caption_; }
    void SetColors(const QColor& face, const QColor& shadow);
    QColor FaceColor() const { return face_; }
    QColor ShadowColor() const { return shadow_; }

    static constexpr int kDepth = 2; // how far the shadow lies below right of the face

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    QColor face_{clBlack};
    QColor shadow_{clGray};
};
