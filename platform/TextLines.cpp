#include "platform/TextLines.h"

#include <algorithm>

namespace {

constexpr char kCr = '\r';
constexpr char kLf = '\n';
constexpr char kEndOfText = 26; // Ctrl-Z

} // namespace

TextLineReader::TextLineReader(const QByteArray& text) : buffer_(text) {}

TextLineReader::TextLineReader(Source source, qint64 scanLimit)
    : source_(std::move(source)), scanLeft_(scanLimit) {}

bool TextLineReader::Fill() {
    while (!ended_ && position_ == buffer_.size()) {
        buffer_ = source_ && scanLeft_ > 0 ? source_() : QByteArray();
        position_ = 0;
        if (buffer_.isEmpty()) {
            End();
            break;
        }
        if (buffer_.size() > scanLeft_)
            buffer_.truncate(qsizetype(scanLeft_));
        scanLeft_ -= buffer_.size();
    }
    return position_ < buffer_.size();
}

void TextLineReader::End() {
    ended_ = true;
    buffer_.clear();
    position_ = 0;
}

QByteArray TextLineReader::ReadLine(qsizetype keep) {
    QByteArray line;
    while (Fill()) {
        const char* start = buffer_.constData() + position_;
        const qsizetype left = buffer_.size() - position_;
        qsizetype length = 0;
        while (length < left && start[length] != kCr && start[length] != kEndOfText)
            ++length;
        line.append(start, std::min(length, keep - line.size()));
        position_ += length;
        if (length == left)
            continue; // the line goes on in the next bytes
        if (start[length] == kEndOfText) {
            End();
            break;
        }
        ++position_;
        if (Fill() && buffer_[position_] == kLf)
            ++position_;
        break;
    }
    return line;
}

QByteArray TextFileBytes(const QList<QByteArray>& lines) {
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + "\r\n";
    return bytes;
}
