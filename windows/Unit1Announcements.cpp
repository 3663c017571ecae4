// The announcements page and the clip that its section button starts.
#include "windows/Unit1.h"

#include "components/Accessibility.h"
#include "components/TAVIControl.h"
#include "content/AssetTable.h"
#include "vcl/Fonts.h"
#include "vcl/TLabel.h"

void TFORM1::buildAnnouncementsPage(QWidget* page) {
    AVIControl1 = new TAVIControl(page, QStringLiteral("AVIControl1"), QRect(176, 8, 168, 43));
    SetAccessible(AVIControl1, QAccessible::Animation,
                  QStringLiteral("Tu może być Twoja reklama!"));
    AVIControl1->setAccessibleDescription(
        QStringLiteral("Napisy wjeżdżają z obu stron na tle ukośnych pasów i gwiazd"));
    AnnouncementLabel =
        new TLabel(page, QStringLiteral("Label4"),
                   QStringLiteral("Na tej stronie możesz umieścić darmową reklamę lub swój banner"),
                   {56, 440});
    AnnouncementLabel->SetFont(ArialFont(13, fsBold)).SetColor(Qt::blue);
    AnnouncementLabel->SetFixedGeometry(QRect(56, 440, 422, 16), Qt::AlignLeft | Qt::AlignTop,
                                        false);
}

// Every click opens the clip again and plays it once from its first frame: a clip playing
// once reads as open, so asking for "playing" always starts it anew. A clip that cannot be
// opened leaves the control empty, and nothing is reported.
void TFORM1::StartAnnouncementClip() {
    AVIControl1->SetFileName(AssetFile(Asset::AnnouncementClip));
    AVIControl1->SetState(TAVIControl::kPlaying);
}
