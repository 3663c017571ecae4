#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <list>

class QPaintEvent;

// A widget's last drawing as its window's backing store holds it. When the widget is painted
// whole again, shows the same and has the same pixels behind it (what its parents and the
// widgets below it painted there just before), the drawing is put back instead of being drawn
// anew: the result is the same pixels, without laying out and rasterising text again. Only the
// window's own backing store is read and written: a drawing for grab() or render(), or a
// paint of part of the widget, is drawn anew and not kept. All kept drawings together hold at
// most kKeptBytes; the ones put back longest ago are forgotten first.
class KeptPixels {
public:
    static constexpr qsizetype kKeptBytes = 16 * 1024 * 1024;

    KeptPixels() = default;
    KeptPixels(const KeptPixels&) = delete;
    KeptPixels& operator=(const KeptPixels&) = delete;
    ~KeptPixels() { Forget(); }

    // Puts the kept drawing back, if it may; returns whether it did.
    bool PutBack(QWidget* widget, const QPaintEvent* event);
    // Draws with `draw` and keeps what it drew, if it may; returns whether it kept it. A drawing
    // that may not be kept leaves the one kept before as it was.
    bool DrawAndKeep(QWidget* widget, const QPaintEvent* event, const std::function<void()>& draw);
    void Forget();
    bool Empty() const { return drawing_.isNull(); }
    // What all kept drawings hold together.
    static qsizetype KeptBytes();

private:
    void markUsed();

    QImage behind_;
    QImage drawing_;
    bool listed_ = false;
    std::list<KeptPixels*>::iterator inUse_;
};

// What every kept widget's look depends on: its size and scale, its text, font and colours, and
// whether it is enabled.
struct BasicLook {
    QSize size;
    qreal scale = 0;
    QString text;
    QFont font;
    qint64 palette = 0;
    QPalette::ColorGroup group = QPalette::Active;
    bool enabled = false;
    bool operator==(const BasicLook&) const = default;

    static BasicLook Of(const QWidget& widget, const QString& text) {
        return {
            widget.size(),     widget.devicePixelRatio(),   text,
            widget.font(),     widget.palette().cacheKey(), widget.palette().currentColorGroup(),
            widget.isEnabled()};
    }
};

// KeptPixels for what the widget shows, as described by `Shown` (comparable with ==): the
// drawing is put back only while the widget shows what it showed when it was kept.
template <class Shown> class KeptDrawing {
public:
    // Paints for `event`: puts the kept drawing back when `shown` is what it showed, otherwise
    // calls `draw` and keeps what it drew. A widget that shows something passing (a caret, a
    // hover) passes `keepable` false and is drawn live.
    void Paint(QWidget* widget, const QPaintEvent* event, const Shown& shown, bool keepable,
               const std::function<void()>& draw) {
        if (!keepable) {
            Forget();
            draw();
            return;
        }
        if (!pixels_.Empty() && shown == shown_ && pixels_.PutBack(widget, event))
            return;
        if (pixels_.DrawAndKeep(widget, event, draw))
            shown_ = shown;
    }
    void Forget() { pixels_.Forget(); }

private:
    KeptPixels pixels_;
    Shown shown_{};
};
