#include "content/ReflowedText.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// How each stored line of a block of lines (between empty lines) reads.
enum class LineKind { Prose, Item, Term, ItemContinuation, Table, Code };

bool endsWithAnyOf(const QString& line, QStringView characters) {
    const QString trimmed = line.trimmed();
    return !trimmed.isEmpty() && characters.contains(trimmed.back());
}
bool endsSentence(const QString& line) {
    return endsWithAnyOf(line, u".!?:");
}
// Ends a sentence or a part of one that needs no more on the line below.
bool endsClause(const QString& line) {
    return endsWithAnyOf(line, u".!?:;)\"”…");
}
bool startsLowerCase(const QString& line) {
    const QString trimmed = line.trimmed();
    return !trimmed.isEmpty() && trimmed.front().isLower();
}
bool indented(const QString& line) {
    return line.startsWith(QLatin1Char(' ')) || line.startsWith(QLatin1Char('\t'));
}

bool isHeading(const QString& line) {
    if (line.size() > 80 || indented(line) || line.contains(QLatin1Char('\t')) ||
        line.startsWith(QLatin1Char('<')) || line.startsWith(QStringLiteral("- ")))
        return false;
    // What stands in brackets may be lower case: "BRONIE (give + nazwa)".
    static const QRegularExpression bracketed(QStringLiteral("\\([^)]*\\)"));
    const QString bare = QString(line).remove(bracketed);
    const auto letters =
        std::count_if(bare.begin(), bare.end(), [](QChar c) { return c.isLetter(); });
    return letters >= 2 &&
           std::none_of(bare.begin(), bare.end(), [](QChar c) { return c.isLower(); });
}
bool isNumbered(const QString& line) {
    static const QRegularExpression number(QStringLiteral("^\\d+\\.\\s"));
    return number.match(line).hasMatch();
}

// "- ", "* ", "+ ", "[ ] ", "1. ", "2) ", "a) ".
bool startsWithMarker(const QString& line) {
    static const QRegularExpression marker(
        QStringLiteral("^(?:[-*•+] |\\[[ xX]\\] |\\d{1,2}[.)] +(?=\\S)|[a-z]\\) )"));
    return marker.match(line).hasMatch();
}
// "term - what it is", "code – what it does": a term of a few words, no sentence in it, then a
// dash between blanks.
bool startsWithTerm(const QString& line) {
    static const QRegularExpression term(QStringLiteral("^([^\\s\\-<][^\\t]{0,40}?) [–-] \\S"));
    const QRegularExpressionMatch match = term.match(line);
    return match.hasMatch() && !match.captured(1).contains(QStringLiteral(". ")) &&
           match.captured(1).count(QLatin1Char(' ')) < 4;
}
bool isAlignedWithBlanks(const QString& line) {
    static const QRegularExpression blanks(QStringLiteral("\\S {2,}\\S"));
    return blanks.match(line.trimmed()).hasMatch();
}
bool isMarkup(const QString& line) {
    return line.startsWith(QLatin1Char('<'));
}
// A line as long as the text's wrapped prose, near enough: `wrap` is the width at which the
// box wrapped it, in characters.
bool isFull(const QString& line, qsizetype wrap) {
    return line.trimmed().size() >= wrap * 6 / 10;
}
bool isItemKind(LineKind kind) {
    return kind == LineKind::Item || kind == LineKind::Term || kind == LineKind::ItemContinuation;
}

QList<LineKind> lineKinds(const QStringList& lines, qsizetype wrap) {
    // A full line that a sentence runs on from, into the line below: wrapped by the box.
    const auto wrapped = [&](qsizetype i) {
        return i + 1 < lines.size() && isFull(lines[i], wrap) && !endsClause(lines[i]) &&
               !indented(lines[i + 1]) && startsLowerCase(lines[i + 1]) &&
               !startsWithTerm(lines[i + 1]);
    };
    QList<LineKind> kinds;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const bool first = i == 0;
        const QString previous = first ? QString() : lines[i - 1];
        const LineKind before = first ? LineKind::Prose : kinds.back();
        LineKind kind = LineKind::Prose;
        if (line.trimmed().contains(QLatin1Char('\t')))
            kind = LineKind::Table;
        else if (isAlignedWithBlanks(line))
            kind = LineKind::Code;
        else if (isMarkup(line) && (first || previous.trimmed().endsWith(QLatin1Char(':')) ||
                                    before == LineKind::Code))
            kind = LineKind::Code;
        else if (!first && before == LineKind::Code && i + 1 < lines.size() &&
                 lines[i + 1].startsWith(QStringLiteral("</")))
            kind = LineKind::Code; // the content of an element written over several lines
        else if (!first && indented(line))
            kind = isItemKind(before)          ? LineKind::ItemContinuation
                   : before == LineKind::Table ? LineKind::Table
                                               : LineKind::Prose;
        else if (startsWithMarker(line))
            // A dash that goes on with a sentence of the line above is a dash, not an item.
            kind = line.startsWith(QStringLiteral("- ")) && !first && before == LineKind::Prose &&
                           !endsSentence(previous) && startsLowerCase(line.mid(2))
                       ? LineKind::Prose
                       : LineKind::Item;
        else if (startsWithTerm(line) && !wrapped(i))
            kind = LineKind::Term;
        else if (!first && isItemKind(before) && !endsClause(previous) && startsLowerCase(line))
            kind = LineKind::ItemContinuation;
        kinds.append(kind);
    }
    // A term line with no other term line beside it is prose that has a dash early on.
    for (qsizetype i = 0; i < kinds.size(); ++i) {
        if (kinds[i] != LineKind::Term)
            continue;
        qsizetype before = i - 1;
        while (before >= 0 && kinds[before] == LineKind::ItemContinuation)
            --before;
        qsizetype after = i + 1;
        while (after < kinds.size() && kinds[after] == LineKind::ItemContinuation)
            ++after;
        const auto isTerm = [&](qsizetype at) {
            return at >= 0 && at < kinds.size() && kinds[at] == LineKind::Term;
        };
        if (!isTerm(before) && !isTerm(after))
            kinds[i] = LineKind::Prose;
    }
    return kinds;
}

// Whether two lines of prose are one line of the paragraph that the box wrapped.
bool joined(const QString& line, const QString& next, qsizetype wrap) {
    const QString upper = line.trimmed();
    // After a colon comes what the line announces (an address, a command) unless the sentence
    // goes on, to its end or over a whole line.
    if (upper.endsWith(QLatin1Char(':')))
        return endsWithAnyOf(next, u".!?…") || (startsLowerCase(next) && isFull(next, wrap));
    if (isFull(upper, wrap))
        return true;
    // A short line that a sentence runs on from, into a full line: wrapped early by hand.
    return !endsClause(upper) && startsLowerCase(next) && isFull(next, wrap);
}

// The width of the text's wrapped prose: nine in ten of its lines are no longer.
qsizetype wrapWidth(const QStringList& stored) {
    QList<qsizetype> lengths;
    for (const QString& line : stored)
        if (!line.trimmed().isEmpty())
            lengths.append(line.size());
    if (lengths.isEmpty())
        return 0;
    std::sort(lengths.begin(), lengths.end());
    return lengths[lengths.size() * 9 / 10];
}

void addBlocksOf(const QStringList& lines, qsizetype wrap, QList<TextBlock>& blocks) {
    const QList<LineKind> kinds = lineKinds(lines, wrap);
    for (qsizetype i = 0; i < lines.size();) {
        const LineKind kind = kinds[i];
        TextBlock block{TextBlock::Kind::Paragraph, {}};
        if (isItemKind(kind)) {
            block.kind = TextBlock::Kind::List;
            for (; i < lines.size() && isItemKind(kinds[i]); ++i) {
                if (kinds[i] == LineKind::ItemContinuation && !block.lines.isEmpty())
                    block.lines.back() += QLatin1Char(' ') + lines[i].trimmed();
                else
                    block.lines.append(lines[i].trimmed());
            }
        } else if (kind == LineKind::Table || kind == LineKind::Code) {
            block.kind = kind == LineKind::Table ? TextBlock::Kind::Table : TextBlock::Kind::Code;
            for (; i < lines.size() && kinds[i] == kind; ++i)
                block.lines.append(kind == LineKind::Table ? lines[i].trimmed() : lines[i]);
        } else {
            block.lines.append(lines[i].trimmed());
            for (++i; i < lines.size() && kinds[i] == LineKind::Prose; ++i) {
                if (joined(lines[i - 1], lines[i], wrap))
                    block.lines.back() += QLatin1Char(' ') + lines[i].trimmed();
                else
                    block.lines.append(lines[i].trimmed());
            }
        }
        blocks.append(block);
    }
}

} // namespace

QList<TextBlock> ReflowedText(const QStringList& stored) {
    const qsizetype wrap = wrapWidth(stored);
    QList<TextBlock> blocks;
    bool chapters = false; // numbered chapter headings seen: others are their sections
    QStringList lines;
    const auto flush = [&] {
        if (lines.isEmpty())
            return;
        if (isHeading(lines.first())) {
            const QString heading = lines.takeFirst().trimmed();
            TextBlock::Kind kind = TextBlock::Kind::Heading;
            if (blocks.isEmpty())
                kind = TextBlock::Kind::Title;
            else if (isNumbered(heading))
                chapters = true;
            else if (chapters)
                kind = TextBlock::Kind::Subheading;
            blocks.append({kind, {heading}});
        }
        addBlocksOf(lines, wrap, blocks);
        lines.clear();
    };
    for (const QString& line : stored) {
        if (line.trimmed().isEmpty())
            flush();
        else
            lines.append(line);
    }
    flush();
    return blocks;
}
