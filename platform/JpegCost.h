#pragma once

#include <QtGlobal>
#include <cstdio>
#include <stop_token>

// How many scans a JPEG file holds: the start-of-scan markers up to its end-of-image marker,
// found by walking its segments (the bytes of a segment, such as a thumbnail inside its
// header, are skipped by its length). The file is read from its current position and left at
// its start again.
int CountJpegScans(FILE* file);

// The memory that the decodings running at once may share. A decoding waits for its turn until
// what it needs fits beside the others, or until it would run alone: then it runs whatever it
// needs. Waiting ends early, without a turn, when `cancel` is asked to stop.
class JpegDecodeTurn {
public:
    JpegDecodeTurn() = default;
    ~JpegDecodeTurn();
    JpegDecodeTurn(const JpegDecodeTurn&) = delete;
    JpegDecodeTurn& operator=(const JpegDecodeTurn&) = delete;

    // Waits for `bytes` of the shared memory; false when cancelled first.
    bool Take(qint64 bytes, const std::stop_token& cancel);

private:
    qint64 held_ = 0;
};
