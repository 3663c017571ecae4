#include "platform/TextLines.h"

namespace {

constexpr char kCr = '\r';
constexpr char kLf = '\n';
constexpr char kEndOfText = 26; // Ctrl-Z

} // namespace

TextLineReader::TextLineReader(const QByteArray& text) {
    const qsizetype end = text.indexOf(kEndOfText);
    text_ = end < 0 ? text : text.left(end);
}

QByteArray TextLineReader::ReadLine() {
    if (position_ >= text_.size())
        return {};
    const qsizetype cr = text_.indexOf(kCr, position_);
    const qsizetype end = cr < 0 ? text_.size() : cr;
    QByteArray line = text_.mid(position_, end - position_);
    position_ = end + 1;
    if (cr >= 0 && position_ < text_.size() && text_[position_] == kLf)
        ++position_;
    return line;
}

QByteArray TextFileBytes(const QList<QByteArray>& lines) {
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + "\r\n";
    return bytes;
}
