// A growing byte buffer with the little- and big-endian writers that RIFF and MIDI files need.
#pragma once

#include <QByteArray>
#include <cstdint>

class ByteBuffer {
public:
    void u8(uint8_t v) { bytes_.append(char(v)); }
    void u16le(uint16_t v) {
        u8(v & 0xff);
        u8(v >> 8);
    }
    void u32le(uint32_t v) {
        u16le(v & 0xffff);
        u16le(v >> 16);
    }
    void u16be(uint16_t v) {
        u8(v >> 8);
        u8(v & 0xff);
    }
    void u32be(uint32_t v) {
        u16be(v >> 16);
        u16be(v & 0xffff);
    }
    void fourcc(const char (&code)[5]) { bytes_.append(code, 4); }
    void append(const QByteArray& data) { bytes_.append(data); }

    // Writes a 32-bit little-endian value over bytes already written, for sizes known later.
    void patch32le(qsizetype at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes_[at + i] = char((v >> (8 * i)) & 0xff);
    }

    qsizetype size() const { return bytes_.size(); }
    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};
