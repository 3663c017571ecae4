#include "vcl/InformationBox.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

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

} // namespace

void ShowInformation(const QString& text) {
    // A dialog of our own rather than a stock message box: its place, its wrap width and its
    // silence are fixed here, not left to the style or the platform.
    QDialog box(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                             Qt::MSWindowsFixedSizeDialogHint);
    box.setObjectName(QString::fromLatin1(kInformationBoxName));
    box.setWindowTitle(QStringLiteral("Information"));
    box.setWindowModality(Qt::ApplicationModal);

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

    box.adjustSize();
    box.move(area.center() - QPoint(box.width() / 2, box.height() / 2));
    ok->setFocus();
    box.exec();
}
