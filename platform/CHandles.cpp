#include "platform/CHandles.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

void StdioFileCloser::operator()(std::FILE* file) const noexcept {
    std::fclose(file);
}

UniqueDescriptor::~UniqueDescriptor() {
    if (descriptor_ >= 0)
#ifdef _WIN32
        _close(descriptor_);
#else
        ::close(descriptor_);
#endif
}
