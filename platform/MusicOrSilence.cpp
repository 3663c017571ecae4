#include "platform/MusicOrSilence.h"

#include "platform/Error.h"
#include "platform/SilentAudio.h"

MusicOrSilence::MusicOrSilence(MidiSequencer& music, std::function<bool()> canSound)
    : music_(music), canSound_(std::move(canSound)), current_(&music) {}

MusicOrSilence::~MusicOrSilence() = default;

void MusicOrSilence::Open(const QString& fileName) {
    if (current_ != &music_)
        current_->Close();
    current_ = &music_;
    try {
        music_.Open(fileName);
        return;
    } catch (const Error&) {
        if (canSound_())
            throw; // the piece, not the machine
    }
    if (!silence_)
        silence_ = std::make_unique<SilentSequencer>();
    current_ = silence_.get();
    silence_->Open(fileName);
}
