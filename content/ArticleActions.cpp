#include "content/ArticleActions.h"

#include "content/AssetNames.h"
#include "content/IssueTexts.h"
#include "content/PageCatalogue.h"

#include <algorithm>
#include <array>

namespace {

// Photo n is opened from page kPhotoPages[n - 1].
constexpr std::array<int, kPhotoCount> kPhotoPages = {17, 18, 19, 7, 20, 22, 23, 29, 24, 34, 1};

QList<ArticleAction> buildActions() {
    QList<ArticleAction> actions;
    for (int page = 0; page < kPageCount; ++page) {
        const PageEntry& entry = kPages[size_t(page)];
        if (entry.photo.on)
            actions.append({QString::fromUtf8(entry.photo.name),
                            ActionKind::Photo,
                            page,
                            {},
                            {},
                            PhotoOfPage(page)});
        if (entry.save.on)
            actions.append({QString::fromUtf8(entry.save.name),
                            ActionKind::Save,
                            page,
                            {},
                            entry.textBox ? QString::fromUtf8(entry.textBox) : QString(),
                            0});
        if (entry.info.on)
            actions.append({QString::fromUtf8(entry.info.name),
                            ActionKind::Info,
                            page,
                            InfoText(page),
                            {},
                            0});
    }
    return actions;
}

} // namespace

const QList<ArticleAction>& ArticleActions() {
    static const QList<ArticleAction> actions = buildActions();
    return actions;
}

int PhotoOfPage(int page) {
    const auto* at = std::find(kPhotoPages.begin(), kPhotoPages.end(), page);
    return at == kPhotoPages.end() ? 0 : int(at - kPhotoPages.begin()) + 1;
}
