// A bounds-checked reader of RIFF files (WAVE, AVI): the chunk tree, nothing more.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

struct RiffChunk {
    QByteArray id;        // four characters
    QByteArray listType;  // for RIFF and LIST chunks, else empty
    qsizetype offset = 0; // of the chunk's data in the file
    QByteArray data;      // the chunk's data (for lists: after the list type)
    std::vector<RiffChunk> children;

    // The first direct child with this id (or, for lists, this list type).
    const RiffChunk* child(const QByteArray& idOrType) const;
};

// Parses a whole file. On a malformed file returns false and says why.
bool readRiff(const QByteArray& file, RiffChunk* root, QString* error);

uint16_t le16(const QByteArray& data, qsizetype at);
uint32_t le32(const QByteArray& data, qsizetype at);
