#include "platform/PendingMusic.h"

#include "platform/Error.h"
#include "platform/MusicFile.h"

PendingMusic::PendingMusic(std::function<void()> needed) : needed_(std::move(needed)) {}

void PendingMusic::HandOver(MidiSequencer& device) {
    if (device_)
        return;
    device_ = &device;
    if (!open_)
        return;
    Notify play = std::exchange(pending_, {});
    try {
        device.Open(fileName_);
        if (play)
            device.Play(std::move(play));
    } catch (const Error&) {
        // The piece has changed since it was read: the play fails as one that the device
        // could not play.
        if (play)
            QMetaObject::invokeMethod(
                &reports_, [play = std::move(play)] { play(Report::Failure); },
                Qt::QueuedConnection);
    }
}

void PendingMusic::Open(const QString& fileName) {
    if (device_)
        return device_->Open(fileName);
    Close();
    fileName_.clear();
    length_ = 0;
    if (!fileName.isEmpty()) {
        needed_();
        length_ = ReadMusicFile(fileName).length;
        fileName_ = fileName;
    }
    open_ = true;
}

void PendingMusic::Close() {
    if (device_)
        return device_->Close();
    if (!open_)
        return;
    open_ = false;
    cutOff(Report::Aborted);
}

void PendingMusic::Rewind() {
    if (device_)
        return device_->Rewind();
    if (!fileName_.isEmpty())
        cutOff(Report::Aborted);
}

void PendingMusic::Play(Notify notify) {
    if (device_)
        return device_->Play(std::move(notify));
    if (!open_ || fileName_.isEmpty())
        throw Error(QStringLiteral("No MIDI sequence is loaded"));
    cutOff(Report::Superseded);
    pending_ = std::move(notify);
}

void PendingMusic::Resume(Notify notify) {
    if (device_)
        return device_->Resume(std::move(notify));
    throw Error(QStringLiteral("The MIDI sequencer cannot resume a play"));
}

// The play waiting stops and reports `report`, later, as the device reports.
void PendingMusic::cutOff(Report report) {
    if (!pending_)
        return;
    QMetaObject::invokeMethod(
        &reports_, [notify = std::exchange(pending_, {}), report] { notify(report); },
        Qt::QueuedConnection);
}
