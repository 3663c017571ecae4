/*
 * Reads a standard MIDI file into tracks of events with absolute ticks, and converts ticks to
 * seconds. readSmf checks the header and gives each track's bytes to readTrack through a Cursor
 * that refuses to read past the track's end. endTick and secondsAt work on the result: the first
 * finds where the piece ends, the second turns a tick into time using the tempo events.
 */
#include "smf_reader.h"

#include <algorithm>
#include <map>

namespace {

uint32_t be32(const QByteArray& d, qsizetype at) {
    return uint32_t(uint8_t(d[at])) << 24 | uint32_t(uint8_t(d[at + 1])) << 16 |
           uint32_t(uint8_t(d[at + 2])) << 8 | uint32_t(uint8_t(d[at + 3]));
}

// Program change (0xc0) and channel pressure (0xd0) carry one data byte, the other channel
// messages two. The low four bits are the channel and do not matter here.
int dataBytes(uint8_t status) {
    const uint8_t kind = status & 0xf0;
    return kind == 0xc0 || kind == 0xd0 ? 1 : 2;
}

class Cursor {
public:
    // Keeps a reference to the array, which must outlive the cursor.
    Cursor(const QByteArray& d, qsizetype from, qsizetype to) : d_(d), at_(from), end_(to) {}
    bool more() const { return at_ < end_; }
    bool byte(uint8_t* out) {
        if (at_ >= end_)
            return false;
        *out = uint8_t(d_[at_++]);
        return true;
    }
    // Seven bits per byte, highest first, with the top bit set on all but the last: 0x81 0x48
    // gives 128 + 72 = 200. A fourth byte that still has the top bit set is an error.
    bool variable(uint32_t* out) {
        *out = 0;
        for (int i = 0; i < 4; ++i) {
            uint8_t b = 0;
            if (!byte(&b))
                return false;
            *out = *out << 7 | (b & 0x7f);
            if (!(b & 0x80))
                return true;
        }
        return false;
    }
    bool bytes(uint32_t n, QByteArray* out) {
        if (qsizetype(n) > end_ - at_)
            return false;
        *out = d_.mid(at_, n);
        at_ += n;
        return true;
    }
    void peekBack() { --at_; }

private:
    const QByteArray& d_;
    qsizetype at_, end_;
};

bool readTrack(Cursor c, std::vector<SmfEvent>* events, QString* error) {
    uint32_t tick = 0;
    uint8_t running = 0;
    while (c.more()) {
        uint32_t delta = 0;
        uint8_t status = 0;
        if (!c.variable(&delta) || !c.byte(&status)) {
            *error = "a truncated event";
            return false;
        }
        // Deltas count from the previous event, so their sum is the absolute tick.
        tick += delta;
        SmfEvent event{tick, status, 0, 0, {}};
        if (status == 0xff) {
            uint32_t length = 0;
            if (!c.byte(&event.type) || !c.variable(&length) || !c.bytes(length, &event.data)) {
                *error = "a truncated meta event";
                return false;
            }
        } else if (status == 0xf0 || status == 0xf7) {
            uint32_t length = 0;
            if (!c.variable(&length) || !c.bytes(length, &event.data)) {
                *error = "a truncated system exclusive event";
                return false;
            }
        } else {
            if (status < 0x80) { // running status
                if (!running) {
                    *error = "running status without a status";
                    return false;
                }
                // This byte is already data of a message that reuses the last status. After 90 3C
                // 40, the bytes 3E 40 following a delta mean 90 3E 40, so 3E must be read again as
                // the type.
                c.peekBack();
                status = running;
                event.status = status;
            }
            running = status;
            if (!c.byte(&event.type) || (dataBytes(status) == 2 && !c.byte(&event.value))) {
                *error = "a truncated channel event";
                return false;
            }
        }
        events->push_back(event);
    }
    return true;
}

} // namespace

bool readSmf(const QByteArray& file, SmfFile* smf, QString* error) {
    if (file.size() < 14 || !file.startsWith("MThd") || be32(file, 4) != 6) {
        *error = "no MThd header of six bytes";
        return false;
    }
    smf->format = uint8_t(file[8]) << 8 | uint8_t(file[9]);
    const int tracks = uint8_t(file[10]) << 8 | uint8_t(file[11]);
    smf->ticksPerQuarter = uint8_t(file[12]) << 8 | uint8_t(file[13]);
    // With the top bit set the division is in SMPTE frames, while secondsAt counts in quarter
    // notes.
    if (smf->ticksPerQuarter & 0x8000) {
        *error = "SMPTE time division";
        return false;
    }
    qsizetype at = 14;
    for (int t = 0; t < tracks; ++t) {
        if (at + 8 > file.size() || file.mid(at, 4) != "MTrk") {
            *error = QString("track %1 has no MTrk header").arg(t);
            return false;
        }
        const qsizetype length = be32(file, at + 4);
        if (length > file.size() - at - 8) {
            *error = QString("track %1 runs past the file").arg(t);
            return false;
        }
        smf->tracks.emplace_back();
        if (!readTrack(Cursor(file, at + 8, at + 8 + length), &smf->tracks.back(), error))
            return false;
        at += 8 + length;
    }
    if (at != file.size()) {
        *error = QString("%1 bytes after the last track").arg(file.size() - at);
        return false;
    }
    return true;
}

uint32_t endTick(const SmfFile& smf) {
    // Tracks may end at different ticks and the latest counts; with no end-of-track event the
    // result is 0.
    uint32_t last = 0;
    for (const auto& track : smf.tracks)
        for (const SmfEvent& e : track)
            if (e.status == 0xff && e.type == 0x2f)
                last = std::max(last, e.tick);
    return last;
}

double secondsAt(const SmfFile& smf, uint32_t tick) {
    // Tempo events from all tracks are merged in tick order; if two share a tick, the one read
    // later wins.
    std::map<uint32_t, uint32_t> tempo; // tick -> microseconds per quarter note
    for (const auto& track : smf.tracks)
        for (const SmfEvent& e : track)
            if (e.status == 0xff && e.type == 0x51 && e.data.size() == 3)
                tempo[e.tick] = uint32_t(uint8_t(e.data[0])) << 16 |
                                uint32_t(uint8_t(e.data[1])) << 8 | uint32_t(uint8_t(e.data[2]));
    double seconds = 0;
    // Until the first tempo event the standard's default applies: 500000 microseconds per quarter,
    // or 120 quarters a minute.
    uint32_t from = 0, micros = 500000;
    for (const auto& [at, value] : tempo) {
        if (at >= tick)
            break;
        seconds += double(at - from) * micros / 1e6 / smf.ticksPerQuarter;
        from = at;
        micros = value;
    }
    // With 480 ticks per quarter and a change to 250000 at tick 480, tick 960 gives 0.5 + 0.25 =
    // 0.75 seconds.
    return seconds + double(tick - from) * micros / 1e6 / smf.ticksPerQuarter;
}
