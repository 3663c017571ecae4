#pragma once

#include <QString>

// The flags of one request to the sound service.
enum SoundFlag {
    kSoundAsync = 0x1, // return at once; without it the call returns when the sound has ended
    kSoundLoop = 0x8,  // repeat the sound until the next request
};

// The sound service: plays wave files on the program's one effects channel. Every request
// cuts the sound still playing, whoever made it. Only RIFF WAVE PCM data is played; a file
// that is missing or holds anything else gives silence, and nothing is ever reported.
class SoundService {
public:
    virtual ~SoundService() = default;
    virtual void PlaySound(const QString& fileName, int flags) = 0;
};
