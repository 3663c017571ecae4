#include "components/TMSOfficeCaption.h"

#include "components/Accessibility.h"
#include "components/CaptionMove.h"
#include "vcl/Colors.h"
#include "vcl/Edges.h"
#include "vcl/Fonts.h"
#include "vcl/TForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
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
        p.setPen(clBlack);
        if (glyph_ == Glyph::Close) {
            for (int i = 0; i < 2; ++i) {
                p.drawLine(4 + i + s, 3 + s, 9 + i + s, 8 + s);
                p.drawLine(9 + i + s, 3 + s, 4 + i + s, 8 + s);
            }
        } else {
            p.fillRect(4 + s, 9 + s, 6, 2, clBlack);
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
    company_ = {QString(), clWhite, ArialFont(13, fsBold | fsItalic)};
    appName_ = {QString(), clYellow, ArialFont(13, fsBold)};
    caption_ = {QString(), clBlack, ArialFont(12, fsBold)};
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
    if (form->BorderIcons() & biSystemMenu) {
        auto* keys = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), form);
        connect(keys, &QShortcut::activated, this, [this] {
            iconClicked_.invalidate();
            ShowSystemMenu(mapToGlobal(QPoint(0, height())));
        });
    }
    auto* altF4 = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), form);
    connect(altF4, &QShortcut::activated, form, &QWidget::close);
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

QRect TMSOfficeCaption::iconRect() const {
    return icon_.isNull() ? QRect() : QRect(0, 0, 20, height());
}

void TMSOfficeCaption::mousePressEvent(QMouseEvent* event) {
    const QPoint global = event->globalPosition().toPoint();
    if (event->button() == Qt::RightButton && (form_->BorderIcons() & biSystemMenu)) {
        iconClicked_.invalidate();
        ShowSystemMenu(global);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    if (iconRect().contains(event->position().toPoint())) {
        iconClicked_.start();
        ShowSystemMenu(mapToGlobal(QPoint(0, height())));
        return;
    }
    QWindow* window = form_->windowHandle();
    if (window && window->startSystemMove())
        return;
    startMove(global);
}

void TMSOfficeCaption::startMove(QPoint globalPos) {
    // The window system refused to move the window: move it by hand.
    movingByHand_ = true;
    grabOffset_ = globalPos - form_->frameGeometry().topLeft();
}

void TMSOfficeCaption::mouseMoveEvent(QMouseEvent* event) {
    if (movingByHand_)
        form_->move(event->globalPosition().toPoint() - grabOffset_);
}

void TMSOfficeCaption::mouseReleaseEvent(QMouseEvent*) {
    movingByHand_ = false;
}

void TMSOfficeCaption::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click: on the icon it closes the window (when the menu did
    // not see it first); elsewhere it is one more press.
    if (event->button() == Qt::LeftButton && iconRect().contains(event->position().toPoint())) {
        if (auto* menu = findChild<QMenu*>(QStringLiteral("SystemMenu")))
            menu->close();
        form_->close();
    } else
        mousePressEvent(event);
}

bool TMSOfficeCaption::eventFilter(QObject* watched, QEvent* event) {
    // The open system menu takes the mouse; a second click on the icon that opened it, soon
    // enough to make a double click, closes the window.
    auto* menu = qobject_cast<QMenu*>(watched);
    if (menu && (event->type() == QEvent::MouseButtonPress ||
                 event->type() == QEvent::MouseButtonDblClick)) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mapFromGlobal(mouse->globalPosition().toPoint());
        if (mouse->button() == Qt::LeftButton && iconRect().contains(at) &&
            iconClicked_.isValid() &&
            iconClicked_.elapsed() <= QApplication::doubleClickInterval()) {
            iconClicked_.invalidate();
            menu->close();
            form_->close();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QMenu* TMSOfficeCaption::ShowSystemMenu(QPoint globalPos) {
    // The entries a window of these border icons has: restoring, minimising and the size box
    // only come with a minimise or maximise box.
    const int icons = form_->BorderIcons();
    const bool sizeBoxes = icons & (biMinimize | biMaximize);
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("SystemMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setAttribute(Qt::WA_NoMouseReplay);
    menu->setFont(MsSansSerifFont());
    menu->installEventFilter(this);
    if (sizeBoxes) {
        QAction* restore = menu->addAction(QStringLiteral("Przywróć"));
        restore->setEnabled(form_->isMinimized() || form_->isMaximized());
        connect(restore, &QAction::triggered, form_, &QWidget::showNormal);
    }
    QAction* move = menu->addAction(QStringLiteral("Przenieś"));
    // Once the menu has let go of the pointer.
    connect(
        move, &QAction::triggered, this, [this] { CaptionMove::Start(this, form_); },
        Qt::QueuedConnection);
    if (sizeBoxes) {
        QAction* minimize = menu->addAction(QStringLiteral("Minimalizuj"));
        minimize->setEnabled(icons & biMinimize);
        connect(minimize, &QAction::triggered, form_, &QWidget::showMinimized);
    }
    menu->addSeparator();
    QAction* close = menu->addAction(QStringLiteral("Zamknij\tAlt+F4"));
    menu->setDefaultAction(close);
    connect(close, &QAction::triggered, form_, &QWidget::close);
    menu->popup(globalPos);
    return menu;
}
