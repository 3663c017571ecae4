// The announcements page and the clip that its section button starts.
#include "windows/Unit1.h"

#include "vcl/Fonts.h"
#include "vcl/TLabel.h"

void TFORM1::buildAnnouncementsPage(QWidget* page) {
    AnnouncementLabel =
        new TLabel(page, QStringLiteral("Label4"),
                   QStringLiteral("Na tej stronie możesz umieścić darmową reklamę lub swój banner"),
                   {56, 440});
    AnnouncementLabel->SetFont(ArialFont(13, fsBold)).SetColor(Qt::blue);
    AnnouncementLabel->SetFixedGeometry(QRect(56, 440, 422, 16), Qt::AlignLeft | Qt::AlignTop,
                                        false);
}

// The clip's control joins the page with the clip reader; until then the page has its
// label only and the button shows it without a clip.
void TFORM1::StartAnnouncementClip() {}
