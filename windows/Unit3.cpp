#include "windows/Unit3.h"

#include "audio/PlayEffect.h"
#include "components/Accessibility.h"
#include "components/TGradPan.h"
#include "components/TLabelEffect.h"
#include "components/TOskelButton.h"
#include "components/TSuperBevel.h"
#include "components/TWavePlayer.h"
#include "content/IssueTexts.h"
#include "content/StoredPictures.h"
#include "vcl/AssistiveTechnology.h"
#include "vcl/Colors.h"
#include "vcl/Fonts.h"
#include "vcl/Handlers.h"
#include "vcl/TBevel.h"
#include "vcl/TLabel.h"
#include "vcl/TScreen.h"
#include "windows/HandCursor.h"

#include <QPixmap>

namespace {

// A label sized to its text at `position`, as most of the window's labels are.
TLabel* label(QWidget* parent, const char* name, const QString& caption, QPoint position,
              const QFont& font, const QColor& colour) {
    // The parent owns the label, so callers keep a plain pointer and don't delete it.
    auto* l = new TLabel(parent, QString::fromUtf8(name), caption, position);
    l->SetFont(font).SetColor(colour);
    return l;
}

// A role sized to its text and ending where the definition ends it, so that its names follow
// it at x = 192 whatever the width of this system's Arial.
TLabel* roleLabel(QWidget* parent, const char* name, const QString& caption, const QRect& rect) {
    TLabel* l = label(parent, name, caption, rect.topLeft(), ArialFont(11), clBlack);
    l->move(rect.right() + 1 - l->width(), rect.top());
    return l;
}

// A label of fixed size whose text wraps inside it.
TLabel* wrappedLabel(QWidget* parent, const char* name, const QString& caption, const QRect& rect,
                     const QFont& font, const QColor& colour, Qt::Alignment alignment) {
    // The position passed here is provisional; the fixed geometry below settles place and size
    // together.
    TLabel* l = label(parent, name, caption, rect.topLeft(), font, colour);
    l->SetFixedGeometry(rect, alignment, true);
    return l;
}

} // namespace

TREDAKCJA::TREDAKCJA() : TForm(QStringLiteral("REDAKCJA")) {
    SetBorderStyle(TBorderStyle::bsNone);
    SetClientSize(427, 369);
    SetPosition(TPosition::poScreenCenter);
    SetAccessible(this, QAccessible::Dialog, QStringLiteral("Redakcja"));
    SetColor(clSilver);
    setFont(MsSansSerifFont(11));

    buildPanel();

    SuperBevel1 = new TSuperBevel(Client(), QStringLiteral("SuperBevel1"), QRect(0, 336, 427, 33),
                                  TSuperBevel::TShape::sbBox, TSuperBevel::TStyle::sbRaised);
    OskelButton1 = new TOskelButton(Client(), QStringLiteral("OskelButton1"),
                                    QStringLiteral("Powrót"), QRect(320, 340, 100, 25));
    OskelButton1->setFont(ArialFont(13, fsBold));
    QPalette black = OskelButton1->palette();
    black.setColor(QPalette::ButtonText, clBlack);
    OskelButton1->setPalette(black);
    OskelButton1->SetLedOffColor(clSilver);
    ConnectHandler(OskelButton1, &QAbstractButton::clicked, this, [this] { OskelButton1Click(); });
    SetKeyboardExit(OskelButton1, creditsSaid() + QStringLiteral("Escape lub Enter zamyka okno."));
    // Each role labels its names: a screen reader takes them as one, and says the window's
    // description instead of the labels it would pick by their number of words.
    WhenAssistiveTechnologyActive(this, [this] {
        for (const auto& [role, names] : creditsRows())
            role->setBuddy(names);
    });

    WavePlayer1 = new TWavePlayer(this, QStringLiteral("WavePlayer1"));
    WavePlayer1->SetPlayMode(TWavePlayer::TPlayMode::ASync);

    OnCreate = [this] { FormCreate(); };
}

// The tiled panel with the title, the roles and names, and the address.
void TREDAKCJA::buildPanel() {
    GradPan1 = new TGradPan(Client(), QStringLiteral("GradPan1"), QString(), QRect(0, 0, 427, 337));
    GradPan1->SetBackgroundEffect(TBackgroundEffect::bdTileImage);
    GradPan1->SetColors(clGray, clNavy);
    GradPan1->SetTile(QPixmap::fromImage(StoredPicture(QStringLiteral("credits_texture.png"))));
    SuperBevel2 = new TSuperBevel(GradPan1, QStringLiteral("SuperBevel2"), GradPan1->rect(),
                                  TSuperBevel::TShape::sbFrame, TSuperBevel::TStyle::sbLowered);

    LabelEffect1 = new TLabelEffect(GradPan1, QStringLiteral("LabelEffect1"),
                                    QStringLiteral("Redakcja"), QRect(24, 8, 121, 33));
    LabelEffect1->setFont(ArialFont(27, fsBold | fsItalic));
    LabelEffect1->SetColors(clBlack, clGray);
    Bevel1 = new TBevel(GradPan1, QStringLiteral("Bevel1"), QRect(0, 40, 425, 9),
                        TBevelShape::bsBottomLine);

    // The panel lies at the client area's origin, so these are client coordinates too. Names
    // start at x = 192, right of their roles.
    const QFont name = ArialFont(11, fsBold);
    Label1 = roleLabel(GradPan1, "Label1", QStringLiteral("TEXT WRITERZY:"), {101, 64, 84, 14});
    Label8 =
        wrappedLabel(GradPan1, "Label8", MiscLines(QStringLiteral("credits_writers")).join('\n'),
                     QRect(192, 64, 121, 81), name, clNavy, Qt::AlignLeft | Qt::AlignTop);
    Label2 =
        roleLabel(GradPan1, "Label2", QStringLiteral("OPRACOWANIE GRAFICZNE:"), {42, 192, 141, 14});
    Label4 = label(GradPan1, "Label4", MiscText(QStringLiteral("credits_designer")), {192, 192},
                   name, clNavy);
    Label3 = roleLabel(GradPan1, "Label3", QStringLiteral("KODER:"), {145, 224, 38, 14});
    Label5 = label(GradPan1, "Label5", MiscText(QStringLiteral("credits_coder")), {192, 224}, name,
                   clNavy);
    Label7 = label(GradPan1, "Label7", QStringLiteral("nasz adres:"), {120, 264},
                   ArialFont(12, fsBold | fsItalic), clBlack);
    Label6 = wrappedLabel(GradPan1, "Label6", MiscText(QStringLiteral("address")),
                          QRect(144, 280, 129, 49), ArialFont(12, fsBold), clNavy,
                          Qt::AlignHCenter | Qt::AlignTop);
}

std::vector<std::pair<TLabel*, TLabel*>> TREDAKCJA::creditsRows() const {
    return {{Label1, Label8}, {Label2, Label4}, {Label3, Label5}, {Label7, Label6}};
}

// The credits as a reader reads them: each role followed by its names.
QString TREDAKCJA::creditsSaid() const {
    QString said;
    for (const auto& [role, names] : creditsRows()) {
        QString row = role->text() + QLatin1Char(' ') +
                      names->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts).join(", ");
        if (!row.endsWith(QLatin1Char('.')))
            row += QLatin1Char('.');
        said += row + QLatin1Char(' ');
    }
    return said;
}

void TREDAKCJA::FormCreate() {
    // Checked first, because the button is dereferenced below.
    RequireComponents({OskelButton1});
    // Must precede ScreenCursor(crHand), which looks the cursor up by that number.
    RegisterHandCursor();
    OskelButton1->setCursor(ScreenCursor(crHand));
}

void TREDAKCJA::OskelButton1Click() {
    // Requested before Close so that the sound answers the click itself.
    PlayEffect(WavePlayer1, kButtonEffect);
    Close();
}
