#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

// The fuzzer's input as a regular file in memory, named by a path for the readers that take
// one; gone with the object.
class MemoryFile {
public:
    MemoryFile(const uint8_t* data, size_t size) : descriptor_(memfd_create("input", 0)) {
        for (size_t at = 0; descriptor_ >= 0 && at < size;) {
            const ssize_t written = write(descriptor_, data + at, size - at);
            if (written <= 0)
                break;
            at += size_t(written);
        }
    }
    ~MemoryFile() {
        if (descriptor_ >= 0)
            close(descriptor_);
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    QString path() const { return QStringLiteral("/proc/self/fd/%1").arg(descriptor_); }

private:
    int descriptor_;
};
