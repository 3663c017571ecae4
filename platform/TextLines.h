#pragma once

#include <QByteArray>
#include <QList>
#include <functional>
#include <limits>

// Reads the lines of a text as the old runtime's text files read them. A line is everything
// up to the next CR; the CR and one LF right after it end the line, while a LF on its own is
// part of the line. Ctrl-Z (26) or the end of the bytes ends the text, and a line read at or
// after that end is empty. Lines of any length are read whole, unless the caller asks for
// less.
class TextLineReader {
public:
    // Gives the next bytes of the text, as many as it likes; none at its end.
    using Source = std::function<QByteArray()>;

    explicit TextLineReader(const QByteArray& text);
    // The text that `source` gives, read as the lines are asked for. No more than its first
    // `scanLimit` bytes are looked at: the text ends there.
    TextLineReader(Source source, qint64 scanLimit);

    // The next line, or no more than its first `keep` bytes: the rest of it is passed over
    // without being kept.
    QByteArray ReadLine(qsizetype keep = std::numeric_limits<qsizetype>::max());

private:
    // Whether a byte is there to be read, the next bytes of the source fetched if need be.
    bool Fill();
    void End();

    Source source_;
    qint64 scanLeft_ = 0;
    QByteArray buffer_;
    qsizetype position_ = 0;
    bool ended_ = false;
};

// The bytes of a text file as the program writes them: every line followed by CR LF.
QByteArray TextFileBytes(const QList<QByteArray>& lines);
