#pragma once

#include "platform/Error.h"

#include <QString>
#include <cstdio>
#include <memory>
#include <utility>

// Owning handles of the C library and the system: each frees its handle with the library's
// own function when it goes, so no handle is ever freed by hand. The audio and zip
// libraries' handles have headers of their own (AudioHandles.h, ZipHandles.h), so that what
// opens a file does not bring in those libraries' headers.

struct StdioFileCloser {
    void operator()(std::FILE* file) const noexcept;
};
using UniqueStdioFile = std::unique_ptr<std::FILE, StdioFileCloser>;

// A file descriptor of the system, closed when it goes.
class UniqueDescriptor {
public:
    UniqueDescriptor() = default;
    explicit UniqueDescriptor(int descriptor) : descriptor_(descriptor) {}
    ~UniqueDescriptor();
    UniqueDescriptor(UniqueDescriptor&& other) noexcept
        : descriptor_(std::exchange(other.descriptor_, -1)) {}
    UniqueDescriptor& operator=(UniqueDescriptor&& other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    explicit operator bool() const { return descriptor_ >= 0; }
    int get() const { return descriptor_; }
    // Gives the descriptor up to a new owner, which closes it.
    int release() { return std::exchange(descriptor_, -1); }

private:
    int descriptor_ = -1;
};

// The handle a library call returned; when it returned none, the program's Error with the
// library's own message for why, as `libraryMessage()` gives it.
template <class Handle, class Message> Handle Checked(Handle handle, Message&& libraryMessage) {
    if (!handle)
        throw Error(std::forward<Message>(libraryMessage)());
    return handle;
}
