#pragma once

#include <QImage>
#include <QWidget>
#include <future>
#include <stop_token>

// A picture control that decodes a JPEG file as soon as its file name is set. It either
// sizes itself to the picture, keeping its top-left corner, or centres the picture in its area.
class TJPEGImage : public QWidget {
    Q_OBJECT
public:
    TJPEGImage(QWidget* parent, const QString& name, const QRect& rect);

    // The file name field holds at most this many characters; a longer name is cut.
    static constexpr int kMaxFileName = 255;

    QString FileName() const { return fileName_; }
    // Decodes the file at once; an error leaves the picture as it was.
    void SetFileName(const QString& fileName);

    // A decoded picture, and for one no larger than a screen the same in the screen's format.
    struct Decoded {
        QImage picture;
        QImage onScreen;
    };
    // A file being decoded on a worker thread, ahead of the moment its picture is set. Dropped
    // without being set (as when a picture before it failed), it stops the decoding.
    struct DecodedAhead {
        QString fileName;
        std::stop_source cancel;
        std::future<Decoded> picture;

        DecodedAhead() = default;
        DecodedAhead(DecodedAhead&&) = default;
        DecodedAhead& operator=(DecodedAhead&&) = default;
        ~DecodedAhead() { cancel.request_stop(); }
    };
    // Starts decoding the file that SetFileName(fileName) would decode.
    static DecodedAhead DecodeAhead(const QString& fileName);
    // SetFileName with the file decoded ahead: waits for the decoding and raises its error,
    // if any, here, as SetFileName would have.
    void SetFileName(DecodedAhead decoded);

    void SetAutoSize(bool on) { autoSize_ = on; }
    void SetCenter(bool on) {
        center_ = on;
        update();
    }
    const QImage& Picture() const { return picture_; }

signals:
    // The left button pressed and released over the picture control.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setPicture(Decoded decoded);

    QString fileName_;
    QImage picture_;
    QImage onScreen_; // null for a picture converted part by part at each paint
    bool autoSize_ = false;
    bool center_ = false;
    bool pressed_ = false;
};
