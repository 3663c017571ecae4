#include "windows/Unit2.h"

#include "components/Accessibility.h"
#include "content/IssueTexts.h"
#include "content/StoredPictures.h"
#include "vcl/Colors.h"
#include "vcl/Fonts.h"
#include "vcl/TLabel.h"

#include <QPixmap>

TSTART::TSTART() : TForm(QStringLiteral("START")) {
    SetBorderStyle(TBorderStyle::bsNone);
    // A splash window to the window system: no task-bar entry of its own.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    SetClientSize(413, 162);
    SetPosition(TPosition::poScreenCenter);
    SetColor(clWhite);
    SetAccessible(this, QAccessible::Window, QStringLiteral("Kwarx #1"));

    Image1 = new QLabel(Client());
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(QPixmap::fromImage(StoredPicture(QStringLiteral("splash.png"))));
    Image1->setGeometry(8, 8, 393, 71);
    DescribePicture(Image1, QStringLiteral("Kwarx #1"),
                    QStringLiteral("Napis KWARX #1 obok godła grupy NORDVEK, magazyn komputerowy"));

    Label1 = new TLabel(Client(), QStringLiteral("Label1"),
                        MiscText(QStringLiteral("splash_copyright")), {81, 91});
    Label1->SetFont(ArialFont(19, fsBold)).SetColor(clNavy);
    Label1->SetFixedGeometry(QRect(81, 91, 256, 22), Qt::AlignHCenter | Qt::AlignTop, true);

    Label2 = new TLabel(Client(), QStringLiteral("Label2"),
                        MiscText(QStringLiteral("splash_rights")), {105, 120});
    Label2->SetFont(ArialFont(19, fsBold)).SetColor(clNavy);
    Label2->SetFixedGeometry(QRect(105, 120, 208, 23), Qt::AlignHCenter | Qt::AlignTop, true);

    Label3 = new TLabel(Client(), QStringLiteral("Label3"), QStringLiteral("Ładuję..."), {0, 146});
    Label3->SetFont(ArialFont(13, fsBold)).SetColor(clWhite).SetBackground(clBlack);
    Label3->SetFixedGeometry(QRect(0, 146, 413, 16), Qt::AlignCenter, false);
}
