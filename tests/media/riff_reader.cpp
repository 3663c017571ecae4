/*
 * Turns the bytes of a RIFF file into a tree of chunks. readRiff checks the outer header and size,
 * then readChunks walks the range and calls itself for each list with the list's own bounds. The
 * root is filled only when the whole file has parsed.
 */
#include "riff_reader.h"

// Low byte first: 0x34 0x12 gives 0x1234. The caller must make sure that the bytes exist.
uint16_t le16(const QByteArray& data, qsizetype at) {
    return uint16_t(uint8_t(data[at]) | uint8_t(data[at + 1]) << 8);
}

uint32_t le32(const QByteArray& data, qsizetype at) {
    return uint32_t(le16(data, at)) | uint32_t(le16(data, at + 2)) << 16;
}

const RiffChunk* RiffChunk::child(const QByteArray& idOrType) const {
    for (const RiffChunk& c : children)
        if (c.id == idOrType || (!c.listType.isEmpty() && c.listType == idOrType))
            return &c;
    return nullptr;
}

namespace {

bool isList(const QByteArray& id) {
    return id == "RIFF" || id == "LIST";
}

bool readChunks(const QByteArray& file, qsizetype from, qsizetype to, std::vector<RiffChunk>* out,
                QString* error) {
    qsizetype at = from;
    while (at < to) {
        if (to - at < 8) {
            *error = QString("a truncated chunk header at %1").arg(at);
            return false;
        }
        RiffChunk chunk;
        chunk.id = file.mid(at, 4);
        const qsizetype size = qsizetype(le32(file, at + 4));
        if (size > to - at - 8) {
            *error = QString("chunk '%1' at %2 runs past its parent").arg(chunk.id).arg(at);
            return false;
        }
        qsizetype dataAt = at + 8;
        qsizetype dataSize = size;
        if (isList(chunk.id)) {
            if (size < 4) {
                *error = QString("list at %1 without a type").arg(at);
                return false;
            }
            // A list's first four data bytes are its type; the children start after them.
            chunk.listType = file.mid(dataAt, 4);
            dataAt += 4;
            dataSize -= 4;
            if (!readChunks(file, dataAt, dataAt + dataSize, &chunk.children, error))
                return false;
        }
        chunk.offset = dataAt;
        // For a list this keeps the raw bytes of the children beside the parsed ones.
        chunk.data = file.mid(dataAt, dataSize);
        out->push_back(std::move(chunk));
        // Odd-sized data is followed by a pad byte that the size leaves out: size 5 advances by
        // 14.
        at += 8 + size + (size % 2);
    }
    return true;
}

} // namespace

bool readRiff(const QByteArray& file, RiffChunk* root, QString* error) {
    std::vector<RiffChunk> top;
    if (file.size() < 12 || !file.startsWith("RIFF")) {
        *error = "not a RIFF file";
        return false;
    }
    // The stored size leaves out the 8 header bytes: a 108-byte file says 100.
    if (qsizetype(le32(file, 4)) + 8 != file.size()) {
        *error = QString("RIFF size %1 does not match the file's %2 bytes")
                     .arg(le32(file, 4) + 8)
                     .arg(file.size());
        return false;
    }
    if (!readChunks(file, 0, file.size(), &top, error))
        return false;
    *root = std::move(top.front());
    return true;
}
