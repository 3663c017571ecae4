// Feeds the clip reader arbitrary bytes: it must refuse them with an error or play every frame,
// never crash, hang or allocate beyond its limits.
#include "platform/AviClip.h"
#include "platform/AviClipFrames.h"
#include "platform/Error.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        AviClipFrames frames(
            ReadAviClip(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))));
        while (frames.Advance()) {
        }
        frames.Rewind();
    } catch (const Error&) {
    }
    return 0;
}
