#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The built-in texts, as stored: one entry per line (a paragraph of the text).
QStringList PageText(int page); // the text box of page 1 to 35
QStringList TipText(int index); // the tip of game 0 to 19 of the tips corner
QStringList TipGames();         // the 20 games of the tips corner, in the order of their tips
// The credits shown by a page's information button; lines separated by LF CR.
QString InfoText(int page);
QStringList MiscLines(const QString& name); // small texts: banner, credits, copyright lines
QString MiscText(const QString& name);      // the first line of MiscLines
QString PhotoDescription(int photo);        // what photo 1 to 11 shows, in one line

inline constexpr int kTipCount = 20;
inline const QString kInfoLineBreak = QStringLiteral("\n\r");

struct Link {
    QString caption;
    QString target;
};
QList<Link> Links();
