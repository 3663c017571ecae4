#include "platform/SilentAudio.h"

#include "platform/Error.h"
#include "platform/MusicFile.h"

#include <algorithm>
#include <climits>

SilentSequencer::SilentSequencer() {
    end_.setSingleShot(true);
    end_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&end_, &QTimer::timeout, &notifications_, [this] { ended(); });
}

SilentSequencer::~SilentSequencer() = default;

void SilentSequencer::Open(const QString& fileName) {
    Close();
    loaded_ = false;
    length_ = 0;
    if (!fileName.isEmpty()) {
        const MidiPiece piece = ReadMusicFile(fileName);
        length_ = piece.length;
        playMs_ = int(std::clamp<qint64>(piece.microseconds / 1000, kShortestPlayMs, INT_MAX));
        loaded_ = true;
    }
    open_ = true;
}

void SilentSequencer::Close() {
    if (!open_)
        return;
    open_ = false;
    atEnd_ = false;
    cutOff(Report::Aborted);
}

void SilentSequencer::Rewind() {
    if (!loaded_)
        return;
    atEnd_ = false;
    cutOff(Report::Aborted);
}

void SilentSequencer::Play(Notify notify) {
    if (!loaded_)
        throw Error(QStringLiteral("No MIDI sequence is loaded"));
    cutOff(Report::Superseded);
    pending_ = std::move(notify);
    // At its end already: the play ends as soon as it begins.
    end_.start(atEnd_ ? 0 : playMs_);
}

void SilentSequencer::Resume(Notify) {
    throw Error(QStringLiteral("The MIDI sequencer cannot resume a play"));
}

// The play still going stops and reports `report`, later, as the real sequencer reports.
void SilentSequencer::cutOff(Report report) {
    end_.stop();
    if (!pending_)
        return;
    QMetaObject::invokeMethod(
        &notifications_, [notify = std::exchange(pending_, {}), report] { notify(report); },
        Qt::QueuedConnection);
}

void SilentSequencer::ended() {
    atEnd_ = true;
    if (pending_)
        std::exchange(pending_, {})(Report::Successful);
}
