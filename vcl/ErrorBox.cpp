#include "vcl/ErrorBox.h"

#include "vcl/BoxCaption.h"
#include "vcl/Fonts.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTextLayout>
#include <cmath>

namespace {

// A text that wraps to its width anywhere a word does not fit, and is as tall as that needs.
class WrappedText : public QWidget {
public:
    WrappedText(const QString& text, QWidget* parent)
        : QWidget(parent), text_(QString(text).replace(QLatin1Char('\n'), QChar::LineSeparator)) {
        setObjectName(QStringLiteral("text"));
        setAccessibleName(text);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return layOut(width, nullptr); }
    QSize sizeHint() const override {
        int widest = 0;
        for (const QString& line : text_.split(QChar::LineSeparator))
            widest = std::max(widest, fontMetrics().horizontalAdvance(line));
        const int width = std::clamp(widest + 1, 1, ErrorBox::kMaxTextWidth);
        return {width, heightForWidth(width)};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        layOut(width(), &painter);
    }

private:
    int layOut(int width, QPainter* painter) const {
        QTextLayout layout(text_, font());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        qreal y = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout.endLayout();
        if (painter)
            layout.draw(painter, QPointF(0, 0));
        return int(std::ceil(y));
    }

    QString text_;
};

} // namespace

ErrorBox::ErrorBox(const QString& title, const QString& text, QWidget* over)
    : QDialog(over, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("ErrorBox"));
    setWindowTitle(title);
    setFont(MsSansSerifFont());
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("icon"));
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    ok->setMinimumWidth(75);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(14);
    grid->addWidget(icon, 0, 0, Qt::AlignTop);
    grid->addWidget(new WrappedText(text, this), 0, 1, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(ok, 1, 0, 1, 2, Qt::AlignHCenter);
    // A short message would leave the title cut off in the caption bar: the box is at least
    // as wide as the title with the caption's buttons beside it. The room that gives goes to
    // the right of the text, which stays beside the icon.
    grid->addItem(
        new QSpacerItem(CaptionWidthFor(title), 0, QSizePolicy::Minimum, QSizePolicy::Fixed), 2, 0,
        1, 2);
    grid->setColumnStretch(1, 1);
}

void ErrorBox::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        QMetaObject::invokeMethod(
            this,
            [this] {
                setWindowState(windowState() & ~Qt::WindowMinimized);
                show();
                raise();
                activateWindow();
            },
            Qt::QueuedConnection);
}

void ShowErrorBox(const QString& title, const QString& text) {
    ErrorBox box(title, text, WindowBoxesComeOver());
    box.exec();
}
