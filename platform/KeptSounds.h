#pragma once

#include "platform/AssetFileOpen.h"

#include <cstddef>
#include <list>

// Sounds ready for the device, kept by the version of the file they came from, so that playing
// an unchanged file again costs no reading and no conversion. Bounded both in number and in
// bytes; the sound used longest ago goes first. A file that changed has another identity and
// is converted anew; its old sound goes in its turn.
template <class Sound> class KeptSounds {
public:
    KeptSounds(std::size_t maxSounds, std::size_t maxBytes)
        : maxSounds_(maxSounds), maxBytes_(maxBytes) {}

    // The sound of this version of a file, now the most recently used; null when not kept.
    Sound* Find(const FileIdentity& file) {
        for (auto it = kept_.begin(); it != kept_.end(); ++it)
            if (it->file == file) {
                kept_.splice(kept_.begin(), kept_, it);
                return &kept_.front().sound;
            }
        return nullptr;
    }

    // Whether a sound of `bytes` can be kept at all; a larger one is played without keeping.
    bool Fits(std::size_t bytes) const { return maxSounds_ > 0 && bytes <= maxBytes_; }

    // Keeps a sound that Fits, making room first; returns the kept sound.
    Sound& Keep(const FileIdentity& file, Sound sound, std::size_t bytes) {
        while (!kept_.empty() && (kept_.size() >= maxSounds_ || bytes_ + bytes > maxBytes_)) {
            bytes_ -= kept_.back().bytes;
            kept_.pop_back();
        }
        kept_.push_front({file, std::move(sound), bytes});
        bytes_ += bytes;
        return kept_.front().sound;
    }

    std::size_t Count() const { return kept_.size(); }
    std::size_t Bytes() const { return bytes_; }

private:
    struct Entry {
        FileIdentity file;
        Sound sound;
        std::size_t bytes;
    };

    std::size_t maxSounds_;
    std::size_t maxBytes_;
    std::size_t bytes_ = 0;
    std::list<Entry> kept_;
};
