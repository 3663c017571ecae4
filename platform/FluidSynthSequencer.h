#pragma once

#include "platform/AudioHandles.h"
#include "platform/MidiSequencer.h"

#include <QByteArray>
#include <QObject>
#include <atomic>
#include <mutex>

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

private:
    // How far the sound font has come: not looked at; no file that could load; passed the
    // quick check, samples still to load; loaded, or failed (then Open tries again).
    enum class SoundFont { Unchecked, Refused, Pending, Tried };

    void checkSoundFont();
    void loadSoundFont();
    void makeSynth();
    void makePlayer();
    void dropPlayer(); // with the render lock held
    void post(Notify notify, Report report);
    void ended(quint64 play);
    static void render(void* self, quint8* stream, int bytes);
    static int tick(void* self, int tick);
    void postEnd(); // with the render lock held

    AudioOutput& output_;
    const QString soundFont_;
    // Written by the thread that loads the font before it stores Tried, read by the others
    // only after they have seen Tried.
    std::atomic<SoundFont> fontState_{SoundFont::Unchecked};
    QString refusal_;
    UniqueFluidSettings settings_;
    UniqueFluidSynth synth_;
    bool open_ = false;
    QByteArray piece_;
    qint64 length_ = 0;
    Notify pending_;
    // Notifications are handed to the user-interface thread through this object.
    QObject userInterface_;

    // The audio thread renders the player while the user-interface thread replaces or starts
    // it; everything below is shared between the two.
    mutable std::mutex renderLock_;
    UniqueFluidPlayer player_;
    bool playing_ = false;
    bool atEnd_ = false;
    bool endDue_ = false;     // the piece has ended, but too soon after its play began
    qint64 playedFrames_ = 0; // of this play
    quint64 play_ = 0;
};
