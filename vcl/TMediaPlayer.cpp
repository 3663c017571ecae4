#include "vcl/TMediaPlayer.h"

#include "platform/Error.h"
#include "platform/ProgramAudio.h"
#include "vcl/Handlers.h"

#include <QPointer>

namespace {

TMPNotifyValues notifyValueOf(MidiSequencer::Report report) {
    switch (report) {
    case MidiSequencer::Report::Successful:
        return TMPNotifyValues::nvSuccessful;
    case MidiSequencer::Report::Superseded:
        return TMPNotifyValues::nvSuperseded;
    case MidiSequencer::Report::Aborted:
        return TMPNotifyValues::nvAborted;
    case MidiSequencer::Report::Failure:
        return TMPNotifyValues::nvFailure;
    }
    return TMPNotifyValues::nvFailure;
}

} // namespace

TMediaPlayer::TMediaPlayer(QObject* owner, const QString& name) : QObject(owner) {
    setObjectName(name);
}

TMediaPlayer::~TMediaPlayer() {
    Close();
}

MidiSequencer& TMediaPlayer::device() const {
    return TheMidiSequencer();
}

void TMediaPlayer::requireOpen() const {
    if (!open_)
        throw Error(QStringLiteral("No MCI device open"));
}

MidiSequencer::Notify TMediaPlayer::notifier(int play) {
    return [self = QPointer<TMediaPlayer>(this), play](MidiSequencer::Report report) {
        if (self)
            self->notified(play, notifyValueOf(report));
    };
}

void TMediaPlayer::Open() {
    Close();
    try {
        device().Open(fileName_);
    } catch (const Error& e) {
        throw Error(e.message().isEmpty() ? QStringLiteral("Unknown error code") : e.message());
    }
    open_ = true;
    error_.clear();
}

void TMediaPlayer::Play() {
    requireOpen();
    error_.clear();
    try {
        if (device().Position() == device().Length())
            device().Rewind();
        device().Play(notifier(++plays_));
    } catch (const Error& e) {
        error_ = e.message();
    }
}

void TMediaPlayer::Resume() {
    requireOpen();
    try {
        device().Resume(notifier(++plays_));
        error_.clear();
    } catch (const Error&) {
        Play();
    }
}

void TMediaPlayer::Close() {
    if (!open_)
        return;
    try {
        device().Close();
        open_ = false;
        error_.clear();
    } catch (const Error& e) {
        error_ = e.message();
    }
}

void TMediaPlayer::notified(int play, TMPNotifyValues value) {
    notifiedPlay_ = play;
    notifyValue_ = value;
    if (OnNotify)
        RunHandler(OnNotify);
}
