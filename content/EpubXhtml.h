#pragma once

#include "content/ReflowedText.h"

#include <QString>

// The pieces of the book's XHTML documents.

QString Escaped(const QString& text);

// A whole XHTML document of the book with its title and the inside of its body.
QString XhtmlDocument(const QString& title, const QString& body);

// The blocks of a stored text: a title as a heading of `titleLevel`, headings and subheadings
// one and two levels below it, each with an id of `idPrefix` and its number among the text's
// headings, from 1.
QString BlocksXhtml(const QList<TextBlock>& blocks, int titleLevel, const QString& idPrefix);

// The id that BlocksXhtml gives the heading `number` (from 1).
QString HeadingId(const QString& idPrefix, int number);
