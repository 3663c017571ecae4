#pragma once

#include "platform/Error.h"

#include <QString>
#include <cstdio>
#include <fluidsynth/types.h>
#include <memory>
#include <utility>

struct Mix_Chunk;
struct zip;
struct zip_source;

// Owning pointers for the handles of the C libraries the program uses: each frees its handle
// with the library's own function when it goes, so no handle is ever freed by hand.

struct StdioFileCloser {
    void operator()(std::FILE* file) const noexcept;
};
struct FluidSettingsDeleter {
    void operator()(fluid_settings_t* settings) const noexcept;
};
struct FluidSynthDeleter {
    void operator()(fluid_synth_t* synth) const noexcept;
};
struct FluidPlayerDeleter {
    void operator()(fluid_player_t* player) const noexcept;
};
struct MixChunkDeleter {
    void operator()(Mix_Chunk* chunk) const noexcept;
};
// An archive that was never committed is discarded: nothing is written.
struct ZipArchiveDiscarder {
    void operator()(zip* archive) const noexcept;
};
struct ZipSourceDeleter {
    void operator()(zip_source* source) const noexcept;
};

using UniqueStdioFile = std::unique_ptr<std::FILE, StdioFileCloser>;
using UniqueFluidSettings = std::unique_ptr<fluid_settings_t, FluidSettingsDeleter>;
using UniqueFluidSynth = std::unique_ptr<fluid_synth_t, FluidSynthDeleter>;
using UniqueFluidPlayer = std::unique_ptr<fluid_player_t, FluidPlayerDeleter>;
using UniqueMixChunk = std::unique_ptr<Mix_Chunk, MixChunkDeleter>;
using UniqueZipArchive = std::unique_ptr<zip, ZipArchiveDiscarder>;
using UniqueZipSource = std::unique_ptr<zip_source, ZipSourceDeleter>;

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
