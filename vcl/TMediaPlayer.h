#pragma once

#include "platform/MidiSequencer.h"

#include <QObject>
#include <QString>
#include <functional>

// How the player's last notification said a play ended.
enum class TMPNotifyValues { nvSuccessful, nvSuperseded, nvAborted, nvFailure };

// A media player without its button bar, over the system's MIDI sequencer device. Open
// raises the device's error, Play and Resume raise "No MCI device open"; the errors Play,
// Resume and Close meet at the device are kept in ErrorMessage() instead. Every notification
// of a play runs OnNotify, whatever its kind.
class TMediaPlayer : public QObject {
    Q_OBJECT
public:
    TMediaPlayer(QObject* owner, const QString& name);
    ~TMediaPlayer() override; // closes the device

    QString FileName() const { return fileName_; }
    void SetFileName(const QString& fileName) { fileName_ = fileName; }
    bool IsOpen() const { return open_; }

    // Closes the device if open, then opens the sequencer, with the file when one is set.
    void Open();
    // Plays from the position to the end, rewinding first when the piece has played to its end.
    void Play();
    void Resume();
    void Close();

    TMPNotifyValues NotifyValue() const { return notifyValue_; }
    // Whether the last notification was about the latest play asked for: a report of a play
    // cut off by a later one is not.
    bool NotifiedLatestPlay() const { return notifiedPlay_ == plays_; }
    // The message of the last error kept rather than raised; empty after success.
    QString ErrorMessage() const { return error_; }

    std::function<void()> OnNotify;

private:
    MidiSequencer& device() const;
    void requireOpen() const;
    // What the device calls back when the play numbered `play` ends.
    MidiSequencer::Notify notifier(int play);
    void notified(int play, TMPNotifyValues value);

    QString fileName_;
    bool open_ = false;
    int plays_ = 0;
    int notifiedPlay_ = 0;
    TMPNotifyValues notifyValue_ = TMPNotifyValues::nvSuccessful;
    QString error_;
};
