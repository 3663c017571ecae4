// The JPEG decoder on any bytes: it decodes them or raises Error, within its budgets. What the
// budgets miss, libFuzzer's limits of time and memory (scripts/fuzz.sh) catch: they are set
// near the budgets, so a file that costs more than a picture may is found.
#include "MemoryFile.h"
#include "platform/Error.h"
#include "platform/JpegDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const MemoryFile file(data, size);
    try {
        const QImage image = DecodeJpegFile(file.path());
        if (qint64(image.width()) * image.height() > kJpegMemoryBudget)
            __builtin_trap();
    } catch (const Error&) {
    }
    return 0;
}
