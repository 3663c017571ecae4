#include "vcl/InformationBox.h"

#include "vcl/BoxCaption.h"
#include "vcl/Fonts.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace {

QRect screenArea() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 640, 480);
}

// The widest line of `text` unwrapped, in pixels.
int naturalWidth(const QLabel& label, const QString& text) {
    int width = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        width = std::max(width, label.fontMetrics().horizontalAdvance(line));
    return width;
}

// Centres the box's whole frame on `area` once the window manager has put its frame around the
// box: until then only the box's own area is known, and the window manager reports no move of
// the box when it adds the frame, so the frame is looked for a few times after the showing.
class FrameCentring : public QObject {
public:
    FrameCentring(QWidget* box, QRect area) : QObject(box), box_(box), area_(area) {
        box->installEventFilter(this);
        connect(&look_, &QTimer::timeout, this, &FrameCentring::centre);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == box_ && event->type() == QEvent::Show) {
            looks_ = 0;
            look_.start(20);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void centre() {
        constexpr int kLooks = 50; // a second
        QWindow* window = box_->windowHandle();
        const QMargins margins = window ? window->frameMargins() : QMargins();
        if (++looks_ >= kLooks || !box_->isVisible())
            look_.stop();
        if (margins.isNull())
            return;
        look_.stop();
        const QSize frame = box_->size().grownBy(margins);
        // Placed by its own area, where the centred frame puts it.
        window->setPosition(area_.topLeft() +
                            QPoint((area_.width() - frame.width()) / 2 + margins.left(),
                                   (area_.height() - frame.height()) / 2 + margins.top()));
    }

    QWidget* box_;
    QRect area_;
    QTimer look_;
    int looks_ = 0;
};

} // namespace

void ShowInformation(const QString& text) {
    // A dialog of our own rather than a stock message box: its place, its wrap width and its
    // silence are fixed here, not left to the style or the platform.
    QDialog box(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                             Qt::MSWindowsFixedSizeDialogHint);
    box.setObjectName(QString::fromLatin1(kInformationBoxName));
    box.setWindowTitle(QStringLiteral("Information"));
    box.setWindowModality(Qt::ApplicationModal);
    box.setFont(MsSansSerifFont());

    auto* icon = new QLabel(&box);
    const int iconSize = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    icon->setPixmap(box.style()
                        ->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, &box)
                        .pixmap(iconSize));
    icon->setAlignment(Qt::AlignTop);

    auto* label = new QLabel(&box);
    label->setObjectName(QString::fromLatin1(kInformationTextName));
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    const QRect area = screenArea();
    const int widest = area.width() / 2;
    if (naturalWidth(*label, text) > widest) {
        label->setWordWrap(true);
        label->setFixedWidth(widest);
        label->setMinimumHeight(label->heightForWidth(widest));
    }

    auto* ok = new QPushButton(QStringLiteral("OK"), &box);
    ok->setDefault(true);
    ok->setAutoDefault(true);
    // Escape and the close box reject the dialog, the button and Enter accept it; both close.
    QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);

    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addSpacing(12);
    row->addWidget(label, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(&box);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(row);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    // As wide as the caption needs, so that its title is not cut short.
    layout->addSpacerItem(new QSpacerItem(CaptionWidthFor(box.windowTitle()), 0,
                                          QSizePolicy::Minimum, QSizePolicy::Fixed));

    box.adjustSize();
    box.move(area.center() - QPoint(box.width() / 2, box.height() / 2));
    new FrameCentring(&box, area);
    ok->setFocus();
    box.exec();
}
