#pragma once

#include "platform/CHandles.h"
#include "platform/KeptSounds.h"
#include "platform/SoundService.h"

class AudioOutput;

// The sound service on the audio device's effects channel through SDL_mixer. Each request
// opens its file anew; the sound converted for the device is kept for the next request of
// the same, unchanged file, so a page turn does not convert its samples again.
class SdlSoundService : public SoundService {
public:
    // Far more than the four effects; a few seconds of the device's sound each.
    static constexpr std::size_t kKeptSounds = 8;
    static constexpr std::size_t kKeptBytes = 16 * 1024 * 1024;

    explicit SdlSoundService(AudioOutput& output, std::size_t keptSounds = kKeptSounds,
                             std::size_t keptBytes = kKeptBytes);
    ~SdlSoundService() override;
    SdlSoundService(const SdlSoundService&) = delete;
    SdlSoundService& operator=(const SdlSoundService&) = delete;

    void PlaySound(const QString& fileName, int flags) override;

    // How many converted sounds are kept, and their bytes.
    std::size_t KeptCount() const { return kept_.Count(); }
    std::size_t KeptBytes() const { return kept_.Bytes(); }

private:
    void stop();
    Mix_Chunk* soundOf(const QString& fileName);

    AudioOutput& output_;
    KeptSounds<UniqueMixChunk> kept_;
    // A sound too large to keep, for as long as it plays.
    UniqueMixChunk unkept_;
    Mix_Chunk* playing_ = nullptr;
};
