#include "vcl/TLabel.h"

#include "vcl/AssistiveTechnology.h"

#include <QEvent>

TLabel::TLabel(QWidget* parent, const QString& name, const QString& caption, QPoint position)
    : QLabel(caption, parent) {
    setObjectName(name);
    SayWithoutBlanks(this, caption);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setIndent(0);
    move(position);
    autoSize();
}

TLabel& TLabel::SetFont(const QFont& font) {
    setFont(font);
    return *this;
}

void TLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        autoSize();
}

TLabel& TLabel::SetColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
    return *this;
}

TLabel& TLabel::SetBackground(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
    setAutoFillBackground(true);
    return *this;
}

TLabel& TLabel::SetFixedGeometry(const QRect& rect, Qt::Alignment alignment, bool wordWrap) {
    autoSize_ = false;
    setAlignment(alignment);
    setWordWrap(wordWrap);
    setGeometry(rect);
    return *this;
}

void TLabel::paintEvent(QPaintEvent* event) {
    // Only a plain text, with nothing that a user may select or that a key lights up.
    const bool keepable =
        textFormat() == Qt::PlainText && pixmap().isNull() && !buddy() && !hasSelectedText() &&
        !(textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard));
    const Shown shown{BasicLook::Of(*this, text()),
                      foregroundRole(),
                      autoFillBackground(),
                      int(alignment()),
                      wordWrap(),
                      margin(),
                      indent(),
                      frameStyle(),
                      lineWidth(),
                      midLineWidth(),
                      layoutDirection(),
                      style()};
    drawing_.Paint(this, event, shown, keepable, [this, event] { QLabel::paintEvent(event); });
}

void TLabel::autoSize() {
    if (autoSize_)
        resize(fontMetrics().size(Qt::TextExpandTabs, text()));
}
