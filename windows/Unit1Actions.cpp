// The action buttons of the pages: "Informacje" shows the page's credits, "Zapisz" saves its
// text as a text file, "Zdjęcie" opens its photo in the photo viewer.
#include "windows/Unit1.h"

#include "audio/PlayEffect.h"
#include "components/Accessibility.h"
#include "components/TJPEGImage.h"
#include "components/TOskelButton.h"
#include "content/ArticleActions.h"
#include "content/AssetTable.h"
#include "content/IssueTexts.h"
#include "platform/CodePage1250.h"
#include "platform/Error.h"
#include "platform/TextLines.h"
#include "platform/WholeFile.h"
#include "vcl/Colors.h"
#include "vcl/Handlers.h"
#include "vcl/InformationBox.h"
#include "vcl/TApplication.h"
#include "vcl/TNotebook.h"
#include "vcl/TRichEdit.h"
#include "vcl/TSaveDialog.h"
#include "windows/Forms.h"
#include "windows/Unit4.h"

#include <QHash>

namespace {

// The text box of the tip the tips page shows.
TRichEdit* shownTip(const TNotebook* tips) {
    if (!tips || tips->PageIndex() < 0)
        return nullptr;
    return tips->Page(tips->PageIndex())->findChild<TRichEdit*>();
}

} // namespace

void TFORM1::buildActions() {
    Zapisz = new TSaveDialog(this, QStringLiteral("Zapisz"));
    Zapisz->SetFilter(QStringLiteral("Plik tekstowy|*.txt"));
    Zapisz->SetDefaultExt(QStringLiteral("txt"));
    Zapisz->SetFileName(QStringLiteral("kwarx"));

    // By name from the pages' button rows, not by a search of the whole window per button.
    QHash<QString, TOskelButton*> buttons;
    for (TOskelButton* button : ActionButtons())
        buttons.insert(button->objectName(), button);
    for (const ArticleAction& action : ArticleActions()) {
        TOskelButton* button = buttons.value(action.button);
        if (!button)
            continue; // the page was not built: no button, no handler
        std::function<void()> handler;
        switch (action.kind) {
        case ActionKind::Info:
            handler = [this, &action] { ShowInfo(action.infoText); };
            break;
        case ActionKind::Save:
            handler = [this, &action] {
                SavePageText(action.textBox.isEmpty() ? shownTip(Tipsy) : TextBox(action.textBox));
            };
            break;
        case ActionKind::Photo:
            handler = [this, &action] { ShowPhoto(action.photo, action.page); };
            break;
        }
        const QString name = action.button + QStringLiteral("Click");
        actionHandlers_[name] = handler;
        ConnectHandler(button, &QAbstractButton::clicked, this, handler);
    }
}

std::function<void()> TFORM1::ActionHandler(const QString& name) const {
    const auto found = actionHandlers_.find(name);
    return found == actionHandlers_.end() ? std::function<void()>() : found->second;
}

void TFORM1::ShowInfo(const QString& infoText) {
    PlayEffect(WavePlayer1, kButtonEffect);
    ShowInformation(QString(infoText).replace(kInfoLineBreak, QStringLiteral("\n")));
}

// Every stored line followed by CR LF, in code page 1250, written as a careful editor saves
// (ReplaceWholeFile): a failed save keeps the old file, a link is saved through.
void TFORM1::SavePageText(const TRichEdit* textBox) {
    PlayEffect(WavePlayer1, kButtonEffect);
    RequireComponents({Zapisz, textBox});
    if (!Zapisz->Execute())
        return;
    QList<QByteArray> lines;
    for (const QString& line : textBox->Lines())
        lines.append(ToCodePage1250(line));
    const QString path = Zapisz->FileName();
    ReplaceWholeFile(
        path, TextFileBytes(lines),
        {QStringLiteral("Cannot create file ") + path, QStringLiteral("Failed to Save Stream")});
}

void TFORM1::ShowPhoto(int photo, int page) {
    PlayEffect(WavePlayer1, kButtonEffect);
    RequireComponents({ZDJECIE, ZDJECIE ? ZDJECIE->JPEGImage1 : nullptr});
    ZDJECIE->SetColor(clWhite);
    ZDJECIE->JPEGImage1->SetFileName(AssetFile(PhotoAsset(photo)));
    // Named for its article, described as the e-book describes it.
    DescribePicture(ZDJECIE->JPEGImage1, QString::fromUtf8(kPages[size_t(page)].title),
                    PhotoDescription(photo));
    // What a screen reader says as the viewer opens.
    ZDJECIE->setAccessibleDescription(PhotoDescription(photo) +
                                      QStringLiteral(". Escape zamyka okno."));
    Application->ShowModal(ZDJECIE);
}
