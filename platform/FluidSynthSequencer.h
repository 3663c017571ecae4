#pragma once

#include "platform/AudioHandles.h"
#include "platform/MidiSequencer.h"

#include <QByteArray>
#include <QObject>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

class AudioOutput;
class QThread;

// The General MIDI sound font of the Debian package timgm6mb-soundfont.
inline constexpr char kGeneralMidiSoundFont[] = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// The MIDI sequencer device on FluidSynth: a synthesizer with a General MIDI sound font and
// a player for the piece, rendered into the audio device's music stream. The synthesizer is
// made, and the sound font's samples loaded, at the first open with a file that succeeds (or
// ahead of it by LoadSoundFont) and kept to the end. An open without a file only checks that
// the sound font can load.
class FluidSynthSequencer : public MidiSequencer {
public:
    explicit FluidSynthSequencer(AudioOutput& output, QString soundFont = kGeneralMidiSoundFont);
    ~FluidSynthSequencer() override;
    FluidSynthSequencer(const FluidSynthSequencer&) = delete;
    FluidSynthSequencer& operator=(const FluidSynthSequencer&) = delete;

    void Open(const QString& fileName) override;
    void Close() override;
    qint64 Position() const override;
    qint64 Length() const override { return length_; }
    void Rewind() override;
    void Play(Notify notify) override;
    // The sequencer cannot pause, so it refuses to resume.
    void Resume(Notify notify) override;

    // Ahead of the first open, on the thread that made the sequencer: hands the notifications
    // to `userInterface`'s thread and gives the sound font a quick check, which finds a font
    // that is missing, no regular file or no SoundFont; the next open reports such a font.
    void Prepare(QThread* userInterface);
    // After Prepare, on the same thread: makes the synthesizer and loads the sound font's
    // samples, which takes a while. Meanwhile the sequencer may be opened without a file, and
    // nothing else; an open with a file waits until this has returned (the caller sees to it).
    // A failure here is raised by the next open.
    void LoadSoundFont();
    // Whether the music can be heard: the audio device is open and the synthesizer made with its
    // sound font.
    bool CanSound() const;

    // The synthesizer's output level: the music about 20 dB under full scale, a little under
    // the effects and clear of clipping.
    static constexpr double kGain = 0.45;
    // The shortest time a play lasts, however short the piece: a quarter of a second.
    static constexpr qint64 kShortestPlayFrames = 11025;

    // A piece whose buffers take longer to render than to play, for this long of playing time
    // one after the other, cannot be played: the device drops it and reports the play failed.
    static constexpr qint64 kLateFramesToDrop = 2 * 44100;

private:
    // How far the sound font has come: not looked at; no file that could load; passed the
    // quick check, samples still to load; loaded, or failed (then Open tries again).
    enum class SoundFont { Unchecked, Refused, Pending, Tried };

    // What the user-interface thread asks of the player, done by the audio thread before its
    // next buffer: the user-interface thread never waits for a buffer being rendered.
    struct Request {
        enum class Kind { NewPlayer, DropPlayer, Play } kind;
        quint64 number = 0; // of the player made or dropped, or of the play
        std::shared_ptr<const QByteArray> piece;
    };

    void checkSoundFont();
    void loadSoundFont();
    void makeSynth();
    void ask(Request request);
    void post(Notify notify, Report report);
    void ended(quint64 play, Report report);
    static void render(void* self, quint8* stream, int bytes);
    static int tick(void* self, int tick);
    // On the audio thread:
    void carryOut(const Request& request);
    void renderPlayer(quint8* stream, int frames);
    void dropPlayer();
    void postEnd(Report report);

    AudioOutput& output_;
    const QString soundFont_;
    // Written by the thread that loads the font before it stores Tried, read by the others
    // only after they have seen Tried.
    std::atomic<SoundFont> fontState_{SoundFont::Unchecked};
    QString refusal_;
    UniqueFluidSettings settings_;
    UniqueFluidSynth synth_;

    // The user-interface thread's side.
    bool open_ = false;
    QString fileName_;
    std::shared_ptr<const QByteArray> piece_;
    qint64 length_ = 0;
    bool hasPlayer_ = false;
    quint64 players_ = 0; // the number of the latest player asked for
    quint64 plays_ = 0;   // the number of the latest play
    Notify pending_;
    QString dropped_; // why the piece was dropped while it played
    // Notifications are handed to the user-interface thread through this object.
    QObject userInterface_;

    // Between the two threads, each holding the lock only for a few assignments.
    mutable std::mutex requestsLock_;
    std::vector<Request> requests_;
    quint64 shownPlayer_ = 0; // the player that the audio thread plays, and where it stands
    qint64 shownTick_ = 0;
    bool shownAtEnd_ = false;

    // The audio thread's side.
    UniqueFluidPlayer player_;
    quint64 playerNumber_ = 0;
    quint64 play_ = 0;
    bool playing_ = false;
    bool atEnd_ = false;
    bool endDue_ = false;     // the piece has ended, but too soon after its play began
    qint64 playedFrames_ = 0; // of this play
    qint64 lateFrames_ = 0;   // played one after the other, each rendered later than it played
};
