#pragma once

#include "platform/AudioHandles.h"

#include <QByteArray>
#include <memory>

// One effect as the device plays it. The wave's samples stay in the file's own format and are
// brought to the device's (AudioOutput) a little at a time, as the mixer asks for them: the
// first buffer sounds without waiting for the conversion of the whole sound, and every sample
// is the one that converting the whole sound at once gives. Used by one thread at a time.
class EffectVoice {
public:
    // The voice of a wave as PlayableWavePcm gives it; null when SDL cannot read or convert
    // it, or it holds no samples. A looped voice starts again at its end, as a new play.
    static std::unique_ptr<EffectVoice> FromWave(const QByteArray& wave, bool loop);

    // Mixes the sound's next `bytes` (whole frames of the device) into the device's buffer at
    // full volume, over what is there already.
    void MixInto(Uint8* buffer, int bytes);
    // Whether all of it has been mixed; a looped voice never ends.
    bool Ended() const { return ended_; }

private:
    EffectVoice(UniqueSdlMemory samples, Uint32 length, Uint32 pieceBytes,
                UniqueSdlAudioStream stream, bool loop);
    // Gives the converter more of the samples until it holds `bytes` of the device's sound,
    // or all of them.
    void feed(int bytes);
    void startAgain();

    UniqueSdlMemory samples_;
    Uint32 length_;
    Uint32 pieceBytes_;
    UniqueSdlAudioStream stream_;
    bool loop_;
    Uint32 fed_ = 0;
    qint64 mixedThisTime_ = 0; // bytes mixed since the voice last started
    bool ended_ = false;
};
