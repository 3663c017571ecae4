#pragma once

#include "platform/Error.h"
#include "platform/MidiSequencer.h"
#include "platform/ProgramAudio.h"

#include <QFileInfo>
#include <QList>
#include <QStringList>
#include <optional>
#include <vector>

// A MIDI sequencer device that keeps a log of the commands it is sent and plays nothing.
// Like the real one it opens only existing files, refuses to resume, and reports a play cut
// off by another command; its reports wait until the test delivers them. It takes the place
// of the program's device while it lives.
class FakeSequencer : public MidiSequencer {
public:
    static constexpr qint64 kPieceLength = 1000;

    FakeSequencer() { InstallMidiSequencer(this); }
    ~FakeSequencer() override { InstallMidiSequencer(nullptr); }
    FakeSequencer(const FakeSequencer&) = delete;
    FakeSequencer& operator=(const FakeSequencer&) = delete;

    // Every command, as "open", "open kwarx.dmd", "close", "rewind", "play" or "resume".
    QStringList log;
    // The message of the error that every open raises while it is set (no synthesizer).
    std::optional<QString> openFails;

    void Open(const QString& fileName) override {
        log << (fileName.isEmpty() ? QStringLiteral("open")
                                   : QStringLiteral("open ") + QFileInfo(fileName).fileName());
        if (open_)
            close();
        if (openFails)
            throw Error(*openFails);
        if (!fileName.isEmpty() && !QFileInfo(fileName).isFile())
            throw Error(QStringLiteral("Cannot open the file %1").arg(fileName));
        open_ = true;
        loaded_ = !fileName.isEmpty();
        dropped_.reset();
        position_ = 0;
    }
    void Close() override {
        log << QStringLiteral("close");
        close();
    }
    qint64 Position() const override { return position_; }
    qint64 Length() const override { return loaded_ ? kPieceLength : 0; }
    void Rewind() override {
        log << QStringLiteral("rewind");
        cutOff(Report::Aborted);
        position_ = 0;
    }
    void Play(Notify notify) override {
        log << QStringLiteral("play");
        if (dropped_)
            throw Error(*dropped_);
        if (!loaded_)
            throw Error(QStringLiteral("No MIDI sequence is loaded"));
        cutOff(Report::Superseded);
        plays_.push_back(std::move(notify));
        playing_ = true;
    }
    void Resume(Notify) override {
        log << QStringLiteral("resume");
        throw Error(QStringLiteral("The MIDI sequencer cannot resume a play"));
    }

    bool playing() const { return playing_; }
    int plays() const { return int(plays_.size()); }
    // The play still going reaches the end of the piece and reports it.
    void end() {
        position_ = kPieceLength;
        cutOff(Report::Successful);
    }
    // The device cannot play the piece in time and drops it, as the real one does: the play
    // going reports a failure, and every play until the next open raises `why`.
    void drop(const QString& why) {
        dropped_ = why;
        cutOff(Report::Failure);
    }
    // Play number `play` (from 1) reports `report`, whenever that may be.
    void report(int play, Report report) { queued_.append({plays_.at(size_t(play - 1)), report}); }
    // Hands over the reports waiting, and those that handing them over brings, up to a
    // bound that a chain of plays would pass.
    void deliver(int bound = 20) {
        while (!queued_.isEmpty() && bound-- > 0) {
            const auto [notify, report] = queued_.takeFirst();
            notify(report);
        }
    }

private:
    void close() {
        cutOff(Report::Aborted);
        open_ = loaded_ = false;
    }
    void cutOff(Report report) {
        if (playing_)
            queued_.append({plays_.back(), report});
        playing_ = false;
    }

    bool open_ = false;
    bool loaded_ = false;
    bool playing_ = false;
    qint64 position_ = 0;
    std::optional<QString> dropped_;
    std::vector<Notify> plays_;
    QList<std::pair<Notify, Report>> queued_;
};
