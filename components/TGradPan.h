#pragma once

#include "vcl/Colors.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

enum class TBackgroundEffect { bdVertIn, bdTileImage };
enum class TTextEffect { teNone, teEmbossed };

// A panel with a gradient or tiled background and a caption that can be embossed.
class TGradPan : public QWidget {
    Q_OBJECT
public:
    TGradPan(QWidget* parent, const QString& name, const QString& caption, const QRect& rect);

    QString Caption() const { return caption_; }
    void SetBackgroundEffect(TBackgroundEffect e) {
        background_ = e;
        update();
    }
    void SetColors(const QColor& start, const QColor& end);
    void SetTextEffect(TTextEffect e, const QColor& shadow);
    void SetTile(const QPixmap& tile) {
        tile_ = tile;
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    TBackgroundEffect background_ = TBackgroundEffect::bdVertIn;
    QColor start_{clGray};
    QColor end_{clNavy};
    TTextEffect textEffect_ = TTextEffect::teNone;
    QColor shadow_{clGray};
    QPixmap tile_;
};
