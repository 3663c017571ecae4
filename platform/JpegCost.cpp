#include "platform/JpegCost.h"

#include "platform/JpegDecoder.h"

#include <condition_variable>
#include <mutex>

namespace {

constexpr int kMarker = 0xff;
constexpr int kStartOfImage = 0xd8;
constexpr int kEndOfImage = 0xd9;
constexpr int kStartOfScan = 0xda;

// Markers that stand alone, without a length: restarts, and the temporary marker.
bool standsAlone(int marker) {
    return marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7);
}

std::mutex turnsLock;
std::condition_variable_any turnsChanged;
qint64 memoryInUse = 0;
int decodingsRunning = 0;

} // namespace

int CountJpegScans(FILE* file) {
    const long position = std::ftell(file);
    std::rewind(file);
    int scans = 0;
    int c;
    while ((c = std::getc(file)) != EOF) {
        if (c != kMarker)
            continue; // entropy-coded data, or bytes between segments
        int marker;
        do
            marker = std::getc(file);
        while (marker == kMarker);
        if (marker == EOF || marker == kEndOfImage)
            break;
        // A zero after the marker byte is a stuffed data byte of a scan.
        if (marker == 0 || standsAlone(marker) || marker == kStartOfImage)
            continue;
        const int high = std::getc(file);
        const int low = std::getc(file);
        if (low == EOF)
            break;
        if (marker == kStartOfScan)
            ++scans;
        const long length = (long(high) << 8) | low;
        if (length < 2 || std::fseek(file, length - 2, SEEK_CUR) != 0)
            break;
    }
    std::fseek(file, position, SEEK_SET);
    return scans;
}

JpegDecodeTurn::~JpegDecodeTurn() {
    if (!held_)
        return;
    {
        std::lock_guard lock(turnsLock);
        memoryInUse -= held_;
        --decodingsRunning;
    }
    turnsChanged.notify_all();
}

bool JpegDecodeTurn::Take(qint64 bytes, const std::stop_token& cancel) {
    std::unique_lock lock(turnsLock);
    const bool turn = turnsChanged.wait(lock, cancel, [bytes] {
        return decodingsRunning == 0 || memoryInUse + bytes <= kJpegSharedMemory;
    });
    if (!turn)
        return false;
    held_ = std::max<qint64>(bytes, 1);
    memoryInUse += held_;
    ++decodingsRunning;
    return true;
}
