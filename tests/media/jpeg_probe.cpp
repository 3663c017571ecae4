/*
 * Walks a JPEG file's marker segments by their stored lengths until the first frame header, and
 * takes the size, component count and coding type from it.
 */
#include "jpeg_probe.h"

bool readJpegHeader(const QByteArray& file, JpegHeader* header, QString* error) {
    auto byte = [&](qsizetype at) { return int(uint8_t(file[at])); };
    if (file.size() < 20 || byte(0) != 0xff || byte(1) != 0xd8) {
        *error = "no start-of-image marker";
        return false;
    }
    header->jfif = byte(2) == 0xff && byte(3) == 0xe0 && file.mid(6, 5) == QByteArray("JFIF\0", 5);
    qsizetype at = 2;
    while (at + 4 <= file.size()) {
        if (byte(at) != 0xff) {
            *error = QString("no marker at %1").arg(at);
            return false;
        }
        const int marker = byte(at + 1);
        const int length = byte(at + 2) << 8 | byte(at + 3);
        // 0xC4, 0xC8 and 0xCC lie in the frame range but stand for Huffman tables, a reserved
        // marker and arithmetic coding conditions.
        if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 &&
            marker != 0xcc) {
            if (at + 4 + 6 > file.size()) {
                *error = "a truncated frame header";
                return false;
            }
            header->frameMarker = marker;
            header->height = byte(at + 5) << 8 | byte(at + 6);
            header->width = byte(at + 7) << 8 | byte(at + 8);
            header->components = byte(at + 9);
            return true;
        }
        // The length counts its own two bytes but not the marker: 16 at offset 2 leads to 20.
        at += 2 + length;
    }
    *error = "no frame header";
    return false;
}
