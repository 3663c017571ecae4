#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <memory>

class AviClipFrames;

// An animation control for silent clips of 8-bit frames (uncompressed or RLE8). It sizes itself
// to the clip's frames, plays the clip once from the first frame to the last at the clip's own
// rate, and leaves the last frame shown. Its background is transparent: wherever a frame has
// the colour of the first frame's top-left pixel, what lies behind the control shows through.
// A clip that cannot be opened shows nothing, and the control reports nothing.
class TAVIControl : public QWidget {
    Q_OBJECT
public:
    // The control's states: no clip, a clip loaded and still, a clip playing.
    static constexpr int kClosed = 0;
    static constexpr int kOpen = 1;
    static constexpr int kPlaying = 2;

    TAVIControl(QWidget* parent, const QString& name, const QRect& rect);
    ~TAVIControl() override;

    QString FileName() const { return fileName_; }
    // Takes the clip's file name. The name already set changes nothing; another one closes the
    // clip that is open.
    void SetFileName(const QString& fileName);

    int State() const { return state_; }
    // Setting the state the control already has changes nothing. 0 closes the clip. 1 opens
    // the clip and shows its first frame, or stops a playback where it is. 2 opens the clip
    // afresh and plays it once from its first frame; as the control plays without repeating,
    // its state reads 1 as soon as the playback has started. A clip that cannot be opened
    // leaves the control closed (0) and empty.
    void SetState(int state);

    // Whether frames of the playback are still to come.
    bool Playing() const { return playing_; }
    // The frame shown, from 0; -1 while closed.
    int FrameIndex() const;
    int FrameCount() const;
    // The time from one frame to the next, as the clip gives it; 0 while closed.
    int FrameIntervalUs() const { return frameIntervalUs_; }
    // Why the clip could not be opened the last time; empty after a good open.
    QString OpenError() const { return openError_; }

    // Shows the next frame of a playback, as its timer does; the last frame ends the playback.
    void NextFrame();

signals:
    // A frame has been shown: the first one at an open, then each one of a playback.
    void FrameShown(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool open();
    void close();
    void stop();
    void showFrame();
    void scheduleNextFrame();

    QString fileName_;
    int state_ = kClosed;
    std::unique_ptr<AviClipFrames> frames_;
    QRgb transparentColour_ = 0;
    QImage picture_; // the frame shown, with its transparent pixels
    int frameIntervalUs_ = 0;
    QString openError_;
    bool playing_ = false;
    QTimer timer_;
    QElapsedTimer playback_; // since the first frame of the playback was shown
};
