#pragma once

#include "platform/AudioHandles.h"
#include "platform/SoundService.h"

class AudioOutput;

// The sound service on the audio device's effects channel through SDL_mixer. Each request
// reads its file anew; nothing is kept but the sound now playing.
class SdlSoundService : public SoundService {
public:
    explicit SdlSoundService(AudioOutput& output);
    ~SdlSoundService() override;
    SdlSoundService(const SdlSoundService&) = delete;
    SdlSoundService& operator=(const SdlSoundService&) = delete;

    void PlaySound(const QString& fileName, int flags) override;

private:
    void stop();

    AudioOutput& output_;
    UniqueMixChunk playing_;
};
