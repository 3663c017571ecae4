#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A stored text as a book that reflows it reads it. The text box keeps the lines as they were
// typed: prose wrapped at the box's width, and lines that the layout means (lists, tables
// aligned with tabs, code, addresses, cheat-code lists, scores). Here a paragraph's wrapped
// lines are joined into one, and a line is kept only where the layout needs it.
struct TextBlock {
    enum class Kind {
        Title,      // the all-capitals first line of the text, its own title
        Heading,    // an all-capitals line over a section (a numbered one opens a chapter)
        Subheading, // such a line inside a chapter of a text with numbered chapters
        Paragraph,  // lines: the paragraph's lines, each one joined from the stored ones
        List,       // lines: one entry per item, its marker kept, its continuations joined
        Table,      // lines: the rows, their cells separated by tabs
        Code,       // lines: as stored (commands, markup, a listing aligned with blanks)
    };
    Kind kind;
    QStringList lines;
};

QList<TextBlock> ReflowedText(const QStringList& stored);
