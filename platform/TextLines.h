#pragma once

#include <QByteArray>
#include <QList>

// Reads the lines of a text as the old runtime's text files read them. A line is everything
// up to the next CR; the CR and one LF right after it end the line, while a LF on its own is
// part of the line. Ctrl-Z (26) or the end of the bytes ends the text, and a line read at or
// after that end is empty. Lines of any length are read whole.
class TextLineReader {
public:
    explicit TextLineReader(const QByteArray& text);
    QByteArray ReadLine();

private:
    QByteArray text_;
    qsizetype position_ = 0;
};

// The bytes of a text file as the program writes them: every line followed by CR LF.
QByteArray TextFileBytes(const QList<QByteArray>& lines);
