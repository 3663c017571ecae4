#pragma once

#include "platform/MidiSequencer.h"

#include <QObject>
#include <functional>

// The music as the windows use it while the audio still loads on its own thread: it takes
// every request at once and never waits for the device or the sound font. Until HandOver it
// keeps what was asked (open or closed, the piece, a play going on) and answers as the device
// would: an open reads the piece with the device's own errors and stands at its beginning, a
// play waits there, a newer play, a rewind, a close or another open cut it off with the
// device's reports, later. HandOver gives what was asked to the device, which carries out every
// request from then on. Used on the user-interface thread.
class PendingMusic final : public MidiSequencer {
public:
    // `needed` is called at the first open with a piece: the device is wanted now.
    explicit PendingMusic(std::function<void()> needed);

    void HandOver(MidiSequencer& device);

    void Open(const QString& fileName) override;
    void Close() override;
    qint64 Position() const override { return device_ ? device_->Position() : 0; }
    qint64 Length() const override { return device_ ? device_->Length() : length_; }
    void Rewind() override;
    void Play(Notify notify) override;
    void Resume(Notify notify) override;

private:
    void cutOff(Report report);

    std::function<void()> needed_;
    MidiSequencer* device_ = nullptr;
    QObject reports_; // queued reports go with the music
    bool open_ = false;
    QString fileName_; // the piece, empty when open without one
    qint64 length_ = 0;
    Notify pending_; // the play waiting for the device
};
