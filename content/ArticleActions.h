#pragma once

#include <QList>
#include <QString>

// What the enabled action buttons of the pages do: "Informacje" shows the page's credits,
// "Zapisz" saves its text box, "Zdjęcie" opens its photo. Disabled buttons have no row.
enum class ActionKind { Info, Save, Photo };

struct ArticleAction {
    QString button; // the button's component name; its click handler is this name + "Click"
    ActionKind kind;
    int page;
    QString infoText; // Info: the credits, lines separated by LF CR
    QString textBox; // Save: the text box's name; empty on the tips page, which saves the tip shown
    int photo;       // Photo: the photo number, 1 to 11
};

// The 82 rows, page by page, each page's photo, save and info button in that order.
const QList<ArticleAction>& ArticleActions();

// The photo that page `page` opens, 1 to 11; 0 when its photo button is off or it has none.
int PhotoOfPage(int page);
