#include "windows/Unit4.h"

#include "components/Accessibility.h"
#include "components/TJPEGImage.h"
#include "components/TMSOfficeCaption.h"
#include "components/TWavePlayer.h"
#include "vcl/Colors.h"
#include "vcl/Fonts.h"
#include "vcl/Handlers.h"
#include "vcl/TLabel.h"
#include "vcl/TScreen.h"
#include "windows/HandCursor.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// The scrolled area: the picture fills it, the label lies over the picture.
class ScrolledArea : public QWidget {
public:
    using QWidget::QWidget;
    TJPEGImage* picture = nullptr;

protected:
    void resizeEvent(QResizeEvent*) override {
        if (picture)
            picture->setGeometry(rect());
    }
};

} // namespace

TZDJECIE::TZDJECIE() : TForm(QStringLiteral("ZDJECIE")) {
    SetBorderIcons(biSystemMenu);
    SetClientSize(427, 273);
    SetCaption(QStringLiteral("Zdjęcie") + QString(28, QLatin1Char(' ')));
    SetPosition(TPosition::poScreenCenter);
    SetWindowState(TWindowState::wsMaximized);
    SetAccessible(this, QAccessible::Dialog, QStringLiteral("Zdjęcie"));
    SetColor(clWhite);
    setFont(MsSansSerifFont(11));
    SetKeyPreview(true);

    MSOfficeCaption1 = new TMSOfficeCaption(this, QStringLiteral("MSOfficeCaption1"));
    MSOfficeCaption1->SetCompany(
        {QStringLiteral("Zdjęcie"), clWhite, ArialFont(13, fsBold | fsItalic)});
    MSOfficeCaption1->SetColors(clBlack, clWhite, 256);

    // The window's own scroll bars: they show where the ranges exceed the client area.
    scroller_ = new QScrollArea(Client());
    scroller_->setObjectName(QStringLiteral("ZDJECIE_scroller"));
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setFocusPolicy(Qt::NoFocus);
    scroller_->setWidgetResizable(true);
    scroller_->viewport()->setAutoFillBackground(false);
    auto* layout = new QVBoxLayout(Client());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroller_);

    auto* area = new ScrolledArea;
    area->setAutoFillBackground(false);
    scrolled_ = area;
    JPEGImage1 = new TJPEGImage(area, QStringLiteral("JPEGImage1"), QRect(0, 0, 427, 273));
    JPEGImage1->SetCenter(true);
    area->picture = JPEGImage1;
    Label1 = new TLabel(area, QStringLiteral("Label1"), QStringLiteral("Wciśnij ESCAPE"), {8, 8});
    Label1->setCursor(Qt::ArrowCursor);
    scroller_->setWidget(area);
    ConnectHandler(JPEGImage1, &TJPEGImage::clicked, this, [this] { JPEGImage1Click(); });

    WavePlayer1 = new TWavePlayer(this, QStringLiteral("WavePlayer1"));
    WavePlayer1->SetPlayMode(TWavePlayer::TPlayMode::ASync);

    OnCreate = [this] { FormCreate(); };
    OnActivate = [this] { FormActivate(); };
    OnKeyDown = [this](int key, Qt::KeyboardModifiers m) { FormKeyDown(key, m); };
}

QScrollBar* TZDJECIE::HorzScrollBar() const {
    return scroller_->horizontalScrollBar();
}

QScrollBar* TZDJECIE::VertScrollBar() const {
    return scroller_->verticalScrollBar();
}

void TZDJECIE::FormCreate() {
    RequireComponents({JPEGImage1});
    RegisterHandCursor();
    JPEGImage1->setCursor(ScreenCursor(crHand));
}

// The ranges are the picture's size, set anew at every activation: the area scrolls where the
// picture is larger than the window and the picture is centred where it is smaller.
void TZDJECIE::FormActivate() {
    scrollRanges_ = JPEGImage1->Picture().size();
    scrolled_->setMinimumSize(scrollRanges_);
}

void TZDJECIE::FormKeyDown(int key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_Escape)
        Close();
}

void TZDJECIE::JPEGImage1Click() {
    Close();
}
