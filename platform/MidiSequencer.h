#pragma once

#include <QString>
#include <functional>

// The MIDI sequencer device: one piece at a time, played on the program's audio device.
// Positions and the length are in the piece's ticks. Errors raise Error with the
// sequencer's message, which may be empty when it has none.
class MidiSequencer {
public:
    // How a play that asked to be notified ended.
    enum class Report { Successful, Superseded, Aborted, Failure };
    // Called on the user-interface thread, once per play.
    using Notify = std::function<void(Report)>;

    virtual ~MidiSequencer() = default;

    // Opens the device, closing it first if it is open; with a file name, loads that piece
    // and stands at its beginning.
    virtual void Open(const QString& fileName) = 0;
    // Stops and releases the device; a play still going reports Aborted.
    virtual void Close() = 0;

    virtual qint64 Position() const = 0;
    virtual qint64 Length() const = 0;
    // Back to the beginning of the piece; a play still going reports Aborted.
    virtual void Rewind() = 0;
    // Plays from the position to the end, then reports Successful; a play still going
    // reports Superseded.
    virtual void Play(Notify notify) = 0;
    // Continues a paused play.
    virtual void Resume(Notify notify) = 0;
};
