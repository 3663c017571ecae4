#pragma once

#include "platform/MidiSequencer.h"

#include <functional>
#include <memory>

class SilentSequencer;

// The program's rule for a machine on which the music cannot sound (no usable audio device, no
// usable sound font): the reader starts and runs as with music, silent, and no box speaks of
// it. An open that `music` refuses while it cannot sound opens a silent sequencer instead,
// which plays the piece without a sound for as long as it lasts, so that the music's loop goes
// on; a piece that cannot be read is refused there as by `music`. Every open tries `music`
// first: a sound font installed meanwhile is heard. Used on the user-interface thread.
class MusicOrSilence : public MidiSequencer {
public:
    MusicOrSilence(MidiSequencer& music, std::function<bool()> canSound);
    ~MusicOrSilence() override;

    void Open(const QString& fileName) override;
    void Close() override { current_->Close(); }
    qint64 Position() const override { return current_->Position(); }
    qint64 Length() const override { return current_->Length(); }
    void Rewind() override { current_->Rewind(); }
    void Play(Notify notify) override { current_->Play(std::move(notify)); }
    void Resume(Notify notify) override { current_->Resume(std::move(notify)); }

private:
    MidiSequencer& music_;
    std::function<bool()> canSound_;
    std::unique_ptr<SilentSequencer> silence_; // made on the first silent open, on its thread
    MidiSequencer* current_;
};
