#include "content/EpubXhtml.h"

namespace {

QString heading(int level, const QString& id, const QString& text) {
    const int tag = std::min(level, 6);
    return QStringLiteral("<h%1 id=\"%2\">%3</h%1>\n").arg(tag).arg(id, Escaped(text));
}

QString escapedLines(const QStringList& lines, const QString& separator) {
    QStringList escaped;
    for (const QString& line : lines)
        escaped << Escaped(line);
    return escaped.join(separator);
}

// A row's first cell names the row: the term, the key, the setting, the port.
QString tableXhtml(const QStringList& rows) {
    QString table = QStringLiteral("<table>\n<tbody>\n");
    for (const QString& row : rows) {
        const QStringList cells = row.split(QLatin1Char('\t'), Qt::SkipEmptyParts);
        table += QStringLiteral("<tr>");
        for (qsizetype i = 0; i < cells.size(); ++i)
            table += i == 0 ? QStringLiteral("<th scope=\"row\">%1</th>").arg(Escaped(cells[i]))
                            : QStringLiteral("<td>%1</td>").arg(Escaped(cells[i].trimmed()));
        table += QStringLiteral("</tr>\n");
    }
    return table + QStringLiteral("</tbody>\n</table>\n");
}

} // namespace

QString Escaped(const QString& text) {
    return text.toHtmlEscaped();
}

QString XhtmlDocument(const QString& title, const QString& body) {
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<!DOCTYPE html>\n"
               "<html xmlns=\"http://www.w3.org/1999/xhtml\" "
               "xmlns:epub=\"http://www.idpf.org/2007/ops\" lang=\"pl\" xml:lang=\"pl\">\n"
               "<head>\n<meta charset=\"utf-8\"/>\n<title>%1</title>\n"
               "<link rel=\"stylesheet\" type=\"text/css\" href=\"kwarx.css\"/>\n"
               "</head>\n<body>\n%2</body>\n</html>\n")
        .arg(Escaped(title), body);
}

QString HeadingId(const QString& idPrefix, int number) {
    return QStringLiteral("%1h%2").arg(idPrefix).arg(number);
}

QString BlocksXhtml(const QList<TextBlock>& blocks, int titleLevel, const QString& idPrefix) {
    QString html;
    int headings = 0;
    for (const TextBlock& block : blocks) {
        switch (block.kind) {
        case TextBlock::Kind::Title:
        case TextBlock::Kind::Heading:
        case TextBlock::Kind::Subheading: {
            const int below = block.kind == TextBlock::Kind::Title     ? 0
                              : block.kind == TextBlock::Kind::Heading ? 1
                                                                       : 2;
            html +=
                heading(titleLevel + below, HeadingId(idPrefix, ++headings), block.lines.value(0));
            break;
        }
        case TextBlock::Kind::Paragraph:
            html += QStringLiteral("<p>%1</p>\n").arg(escapedLines(block.lines, "<br/>\n"));
            break;
        case TextBlock::Kind::List:
            html += QStringLiteral("<ul class=\"lines\">\n<li>%1</li>\n</ul>\n")
                        .arg(escapedLines(block.lines, "</li>\n<li>"));
            break;
        case TextBlock::Kind::Table:
            html += tableXhtml(block.lines);
            break;
        case TextBlock::Kind::Code:
            html += QStringLiteral("<pre>%1</pre>\n").arg(escapedLines(block.lines, "\n"));
            break;
        }
    }
    return html;
}
