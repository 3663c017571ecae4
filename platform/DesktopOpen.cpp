#include "platform/DesktopOpen.h"

#include <QDesktopServices>

namespace {

UrlOpener& installedOpener() {
    static UrlOpener opener;
    return opener;
}

bool handedOn(const QUrl& url) {
    static const QStringList schemes = {QStringLiteral("http"), QStringLiteral("https"),
                                        QStringLiteral("ftp"), QStringLiteral("mailto")};
    if (!url.isValid() || !schemes.contains(url.scheme()))
        return false;
    return url.scheme() == QLatin1String("mailto") || !url.host().isEmpty();
}

} // namespace

QUrl DesktopAddress(const QString& target) {
    const QString text = target.trimmed();
    if (text.isEmpty())
        return {};
    const QUrl url = QUrl::fromUserInput(text);
    return handedOn(url) ? url : QUrl();
}

void OpenWithDesktop(const QString& target) {
    const QUrl url = DesktopAddress(target);
    if (url.isEmpty())
        return;
    if (installedOpener())
        installedOpener()(url);
    else
        QDesktopServices::openUrl(url);
}

void InstallUrlOpener(UrlOpener opener) {
    installedOpener() = std::move(opener);
}
