#pragma once

#include "vcl/KeptDrawing.h"

#include <QPlainTextEdit>
#include <QPointF>
#include <QStringList>
#include <functional>

// A read-only plain-text box: word wrap, a vertical scroll bar only when needed, no border,
// no caret (unless assistive technology reads it). It is never focused by the mouse; in its
// automatic drag mode a press shows the no-drop cursor until the button is released and never
// selects.
class TRichEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    TRichEdit(QWidget* parent, const QString& name);

    // The text as stored: one entry per paragraph. The box lays it out when first shown.
    const QStringList& Lines() const;
    void SetLines(const QStringList& lines);
    // The text as `source` gives it, asked for when first needed: shown, saved, read out.
    void SetLines(std::function<QStringList()> source);

    bool Dragging() const { return dragging_; }
    // Only while assistive technology is active: the keyboard moves a caret through the text.
    bool HasCaret() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // A page shown again puts its text back as it was drawn, while nothing in it has changed.
    void paintEvent(QPaintEvent* event) override;

private:
    // What the text area shows.
    struct Shown {
        QSize size;
        qreal scale = 0;
        const QObject* layout = nullptr;
        quint64 layoutChanges = 0;
        int revision = 0;
        QPointF offset;
        int firstBlock = 0;
        qint64 palette = 0;
        QPalette::ColorGroup group = QPalette::Active;
        QFont font;
        QString placeholder;
        bool enabled = false;
        const QStyle* style = nullptr;
        bool operator==(const Shown&) const = default;
    };

    void endDrag();
    void fill();
    Shown shown();

    mutable QStringList lines_;
    mutable std::function<QStringList()> source_;
    bool dragging_ = false;
    bool filled_ = true;
    KeptDrawing<Shown> drawing_;
    const QObject* watchedLayout_ = nullptr;
    quint64 layoutChanges_ = 0;
};
