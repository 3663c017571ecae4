#include "platform/CHandles.h"

#include <unistd.h>

void StdioFileCloser::operator()(std::FILE* file) const noexcept {
    std::fclose(file);
}

UniqueDescriptor::~UniqueDescriptor() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
}
