#include "content/EpubCover.h"

#include "content/AssetTable.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

constexpr int kWidth = 900;
constexpr int kHeight = 1260;

// A picture drawn centred at `top`, as wide as `width` allows, in its own proportions.
int drawCentred(QPainter& painter, const QImage& picture, int top, int width) {
    const QImage scaled = picture.convertToFormat(QImage::Format_RGB32)
                              .scaledToWidth(width, Qt::SmoothTransformation);
    painter.drawImage((kWidth - scaled.width()) / 2, top, scaled);
    return top + scaled.height();
}

// The stars: a fixed sequence of places and brightnesses.
void drawStars(QPainter& painter) {
    quint32 state = 1998;
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    for (int i = 0; i < 260; ++i) {
        const int x = int(next() % kWidth);
        const int y = int(next() % kHeight);
        const int light = 110 + int(next() % 146);
        const int size = next() % 9 == 0 ? 2 : 1;
        painter.fillRect(x, y, size, size, QColor(light, light, std::min(255, light + 30)));
    }
}

} // namespace

QImage EpubCover(const PictureDecoder& decode) {
    QImage cover(kWidth, kHeight, QImage::Format_RGB32);
    QPainter painter(&cover);
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, QColor(8, 10, 40));
    sky.setColorAt(0.55, QColor(40, 22, 88));
    sky.setColorAt(1, QColor(6, 6, 24));
    painter.fillRect(cover.rect(), sky);
    drawStars(painter);
    int y = drawCentred(painter, decode(AssetFile(Asset::HomePicture1)), 150, 820);
    y = drawCentred(painter, decode(AssetFile(Asset::HomePicture2)), y + 170, 720);
    drawCentred(painter, decode(AssetFile(Asset::HomePicture3)), kHeight - 240, 640);
    painter.end();
    return cover;
}
