#include "components/TMSOfficeCaption.h"

#include "components/Accessibility.h"
#include "vcl/Edges.h"
#include "vcl/Fonts.h"
#include "vcl/TForm.h"

#include <QAbstractButton>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace {

enum class Glyph { Minimize, Close };

// A caption button in the classic look: a raised grey face with a black glyph.
class CaptionButton : public QAbstractButton {
public:
    CaptionButton(QWidget* parent, Glyph glyph, const QString& name)
        : QAbstractButton(parent), glyph_(glyph) {
        setAccessibleName(name);
        setToolTip(name);
        setFocusPolicy(Qt::NoFocus);
        resize(16, 14);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const bool down = isDown();
        p.fillRect(rect(), ClassicColor::Face);
        if (down)
            DrawEdge(p, rect(), {{ClassicColor::DarkShadow, ClassicColor::Highlight}});
        else
            DrawEdge(
                p, rect(),
                {{ClassicColor::Highlight, ClassicColor::DarkShadow}, {{}, ClassicColor::Shadow}});
        const int s = down ? 1 : 0;
        p.setPen(Qt::black);
        if (glyph_ == Glyph::Close) {
            for (int i = 0; i < 2; ++i) {
                p.drawLine(4 + i + s, 3 + s, 9 + i + s, 8 + s);
                p.drawLine(9 + i + s, 3 + s, 4 + i + s, 8 + s);
            }
        } else {
            p.fillRect(4 + s, 9 + s, 6, 2, Qt::black);
        }
    }

private:
    Glyph glyph_;
};

QColor blend(const QColor& a, const QColor& b, double t) {
    return QColor(int(a.red() + (b.red() - a.red()) * t + 0.5),
                  int(a.green() + (b.green() - a.green()) * t + 0.5),
                  int(a.blue() + (b.blue() - a.blue()) * t + 0.5));
}

} // namespace

TMSOfficeCaption::TMSOfficeCaption(TForm* form, const QString& name) : QWidget(form), form_(form) {
    setObjectName(name);
    company_ = {QString(), Qt::white, ArialFont(13, fsBold | fsItalic)};
    appName_ = {QString(), Qt::yellow, ArialFont(13, fsBold)};
    caption_ = {QString(), Qt::black, ArialFont(12, fsBold)};
    resize(form->ClientSize().width(), kHeight);
    if (form->BorderIcons() & biMinimize) {
        minimize_ = new CaptionButton(this, Glyph::Minimize, QStringLiteral("Minimalizuj"));
        connect(minimize_, &QAbstractButton::clicked, form, &QWidget::showMinimized);
    }
    if (form->BorderIcons() & biSystemMenu) {
        close_ = new CaptionButton(this, Glyph::Close, QStringLiteral("Zamknij"));
        connect(close_, &QAbstractButton::clicked, form, &QWidget::close);
    }
    form->InstallCaptionBar(this);
    SetAccessible(this, QAccessible::TitleBar, form->Caption());
    placeButtons();
}

void TMSOfficeCaption::SetCaptionText(const QColor& color, const QFont& font) {
    caption_.color = color;
    caption_.font = font;
    update();
}

void TMSOfficeCaption::SetColors(const QColor& left, const QColor& right, int steps) {
    left_ = left;
    right_ = right;
    steps_ = std::max(1, steps);
    update();
}

QString TMSOfficeCaption::CaptionRemainder() const {
    QString rest = form_->Caption();
    if (!company_.text.isEmpty())
        rest.replace(company_.text, QString());
    if (!appName_.text.isEmpty())
        rest.replace(appName_.text, QString());
    return rest.trimmed();
}

QColor TMSOfficeCaption::ColorAt(int x) const {
    const int w = std::max(1, width());
    const int step = std::min(steps_ - 1, x * steps_ / w);
    return blend(left_, right_, steps_ > 1 ? double(step) / (steps_ - 1) : 0.0);
}

void TMSOfficeCaption::resizeEvent(QResizeEvent*) {
    placeButtons();
}

void TMSOfficeCaption::placeButtons() {
    int x = width() - 2;
    const int y = (height() - 14) / 2;
    if (close_) {
        x -= close_->width();
        close_->move(x, y);
        x -= 2;
    }
    if (minimize_) {
        x -= minimize_->width();
        minimize_->move(x, y);
    }
}

void TMSOfficeCaption::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int w = std::max(1, width());
    for (int i = 0; i < steps_; ++i) {
        const int x0 = i * w / steps_;
        const int x1 = (i + 1) * w / steps_;
        if (x1 > x0)
            p.fillRect(x0, 0, x1 - x0, height(),
                       blend(left_, right_, steps_ > 1 ? double(i) / (steps_ - 1) : 0.0));
    }
    int x = 2;
    if (!icon_.isNull()) {
        icon_.paint(&p, QRect(x, (height() - 16) / 2, 16, 16));
        x += 16 + 3;
    }
    for (const Text* t : {&company_, &appName_}) {
        if (t->text.isEmpty())
            continue;
        p.setFont(t->font);
        p.setPen(t->color);
        const int tw = QFontMetrics(t->font).horizontalAdvance(t->text);
        p.drawText(QRect(x, 0, tw + 2, height()), Qt::AlignLeft | Qt::AlignVCenter, t->text);
        x += tw + QFontMetrics(t->font).horizontalAdvance(QLatin1Char(' '));
    }
    const QString rest = CaptionRemainder();
    if (!rest.isEmpty()) {
        p.setFont(caption_.font);
        p.setPen(caption_.color);
        p.drawText(QRect(x, 0, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter, rest);
    }
}

void TMSOfficeCaption::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    if (!icon_.isNull() && event->position().x() < 20) {
        showSystemMenu();
        return;
    }
    QWindow* window = form_->windowHandle();
    if (window && window->startSystemMove())
        return;
    // The window system refused to move the window: move it by hand.
    movingByHand_ = true;
    grabOffset_ = event->globalPosition().toPoint() - form_->frameGeometry().topLeft();
}

void TMSOfficeCaption::mouseMoveEvent(QMouseEvent* event) {
    if (movingByHand_)
        form_->move(event->globalPosition().toPoint() - grabOffset_);
}

void TMSOfficeCaption::mouseReleaseEvent(QMouseEvent*) {
    movingByHand_ = false;
}

void TMSOfficeCaption::showSystemMenu() {
    QMenu menu(this);
    menu.addAction(QStringLiteral("Przywróć"))->setEnabled(false);
    QAction* minimize = menu.addAction(QStringLiteral("Minimalizuj"));
    minimize->setEnabled(form_->BorderIcons() & biMinimize);
    menu.addSeparator();
    QAction* close = menu.addAction(QStringLiteral("Zamknij\tAlt+F4"));
    QAction* chosen = menu.exec(mapToGlobal(QPoint(0, height())));
    if (chosen == minimize)
        form_->showMinimized();
    else if (chosen == close)
        form_->close();
}
