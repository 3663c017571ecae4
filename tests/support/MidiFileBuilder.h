// Standard MIDI Files built byte by byte, for the tests of the MIDI reader and of the players.
#pragma once

#include <QByteArray>
#include <QList>
#include <initializer_list>

inline QByteArray bytes(std::initializer_list<int> values) {
    QByteArray result;
    for (int v : values)
        result += char(v);
    return result;
}

// A format 1 file of `tracks`; its header counts `trackCount` tracks where that is given.
inline QByteArray midiFile(quint16 division, const QList<QByteArray>& tracks, int trackCount = -1) {
    QByteArray file("MThd\0\0\0\x06\0\x01", 10);
    const quint16 count = quint16(trackCount < 0 ? tracks.size() : trackCount);
    file += char(count >> 8);
    file += char(count & 0xff);
    file += char(division >> 8);
    file += char(division & 0xff);
    for (const QByteArray& body : tracks) {
        file += "MTrk";
        const quint32 size = quint32(body.size());
        for (int shift = 24; shift >= 0; shift -= 8)
            file += char((size >> shift) & 0xff);
        file += body;
    }
    return file;
}
