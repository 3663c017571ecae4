#pragma once

#include "platform/AudioDevices.h"
#include "platform/MidiSequencer.h"
#include "platform/SoundService.h"

#include <QObject>
#include <QTimer>

// The audio devices of a program whose audio plugin cannot be loaded: as if the audio device
// played into nothing. Effects are dropped. The sequencer opens, reads the piece with the
// same errors as a real one and plays it without a sound, reporting its end once the piece's
// time has passed, so that whatever loops the music runs as it does with sound. Made and used
// on the user-interface thread.
class SilentSoundService : public SoundService {
public:
    void PlaySound(const QString&, int) override {}
};

class SilentSequencer : public MidiSequencer {
public:
    SilentSequencer();
    ~SilentSequencer() override;

    void Open(const QString& fileName) override;
    void Close() override;
    // A silent play stands at the beginning until it has ended.
    qint64 Position() const override { return atEnd_ ? length_ : 0; }
    qint64 Length() const override { return length_; }
    void Rewind() override;
    void Play(Notify notify) override;
    // Like the real sequencer it cannot pause, so it refuses to resume.
    void Resume(Notify notify) override;

    // The shortest time a play lasts, as on the real sequencer: a quarter of a second.
    static constexpr int kShortestPlayMs = 250;

private:
    void cutOff(Report report);
    void ended();

    QObject notifications_; // queued reports go with the sequencer
    QTimer end_;
    bool open_ = false;
    bool loaded_ = false;
    bool atEnd_ = false;
    qint64 length_ = 0;
    int playMs_ = 0;
    Notify pending_;
};

class SilentAudioDevices final : public AudioDevices {
public:
    SoundService& Effects() override { return effects_; }
    MidiSequencer& Music() override { return music_; }
    void FinishLoading() override {}

private:
    SilentSoundService effects_;
    SilentSequencer music_;
};
