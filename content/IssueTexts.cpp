#include "content/IssueTexts.h"

#include <QFile>

namespace {

QStringList readLines(const QString& resource) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(QChar::LineFeed))
        text.chop(1);
    if (text.isEmpty())
        return {};
    return text.split(QChar::LineFeed);
}

QString numbered(const char* folder, int n) {
    return QStringLiteral(":/texts/%1/%2.txt")
        .arg(QLatin1String(folder))
        .arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

QStringList PageText(int page) {
    return readLines(numbered("pages", page));
}

QStringList TipText(int index) {
    return readLines(numbered("tips", index + 1));
}

QStringList TipGames() {
    return MiscLines(QStringLiteral("tip_games"));
}

QString InfoText(int page) {
    return readLines(numbered("info", page)).join(kInfoLineBreak);
}

QStringList MiscLines(const QString& name) {
    return readLines(QStringLiteral(":/texts/misc/%1.txt").arg(name));
}

QString MiscText(const QString& name) {
    return MiscLines(name).value(0);
}

QList<Link> Links() {
    QList<Link> links;
    for (const QString& line : readLines(QStringLiteral(":/texts/links.tsv"))) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (tab > 0)
            links.append({line.left(tab), line.mid(tab + 1)});
    }
    return links;
}

QString PhotoDescription(int photo) {
    return MiscLines(QStringLiteral("photo_descriptions")).value(photo - 1);
}
