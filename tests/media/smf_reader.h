// Standard MIDI Files read for the music tests: events with absolute ticks, and the length
// in seconds through the tempo map.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

struct SmfEvent {
    uint32_t tick;
    uint8_t status;  // 0xFF for meta events, 0xF0/0xF7 for system exclusive
    uint8_t type;    // the meta type, or the first data byte
    uint8_t value;   // the second data byte
    QByteArray data; // of meta events
};

struct SmfFile {
    int format = 0, ticksPerQuarter = 0;
    std::vector<std::vector<SmfEvent>> tracks;
};

bool readSmf(const QByteArray& file, SmfFile* smf, QString* error);

// The tick of the latest End of Track event in the file.
uint32_t endTick(const SmfFile& smf);

// Seconds from the start to `tick`, honouring every tempo change of every track
// (120 beats per minute until the first).
double secondsAt(const SmfFile& smf, uint32_t tick);
