#include "platform/FluidSynthSequencer.h"

#include "platform/AssetFileOpen.h"
#include "platform/AudioOutput.h"
#include "platform/CHandles.h"
#include "platform/Error.h"
#include "platform/MusicFile.h"

#include <QFile>
#include <QLibrary>
#include <QThread>
#include <SDL2/SDL_mixer.h>
#include <fluidsynth.h>

namespace {

// FluidSynth's messages never reach the terminal: its errors become the messages of the
// device's errors, everything else is dropped.
std::mutex logLock;
QString lastLibraryError;

void keepError(int level, const char* message, void*) {
    if (level > FLUID_ERR)
        return;
    std::lock_guard lock(logLock);
    lastLibraryError = QString::fromLocal8Bit(message);
}

void routeLibraryLog() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
            fluid_set_log_function(level, keepError, nullptr);
    });
}

void forgetLibraryError() {
    std::lock_guard lock(logLock);
    lastLibraryError.clear();
}

// FluidSynth loads a sound font's samples in an OpenMP team; the team's helper threads spin
// on for a while after the load and take the processor from the windows being built. On the
// calling thread alone the reader starts sooner. (The OpenMP runtime comes with FluidSynth,
// already loaded, so it is looked up, not linked.)
void loadSamplesOnThisThreadAlone() {
    using SetThreads = void (*)(int);
    static const auto set = reinterpret_cast<SetThreads>(
        QLibrary::resolve(QStringLiteral("gomp"), 1, "omp_set_num_threads"));
    if (set)
        set(1);
}

QString libraryError() {
    std::lock_guard lock(logLock);
    return lastLibraryError;
}

[[noreturn]] void raiseLibraryError() {
    throw Error(libraryError());
}

} // namespace

FluidSynthSequencer::FluidSynthSequencer(AudioOutput& output, QString soundFont)
    : output_(output), soundFont_(std::move(soundFont)) {
    routeLibraryLog();
}

FluidSynthSequencer::~FluidSynthSequencer() {
    Close();
    if (synth_)
        Mix_HookMusic(nullptr, nullptr);
    // The player goes before the synthesizer it plays on, the synthesizer before its settings.
    player_.reset();
    synth_.reset();
    settings_.reset();
}

void FluidSynthSequencer::makeSynth() {
    if (synth_)
        return;
    forgetLibraryError();
    if (!settings_) {
        settings_ = Checked(UniqueFluidSettings(new_fluid_settings()), libraryError);
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", AudioOutput::kSampleRate);
        fluid_settings_setnum(settings_.get(), "synth.gain", kGain);
    }
    UniqueFluidSynth synth =
        Checked(UniqueFluidSynth(new_fluid_synth(settings_.get())), libraryError);
    loadSamplesOnThisThreadAlone();
    if (fluid_synth_sfload(synth.get(), QFile::encodeName(soundFont_).constData(), 1) ==
        FLUID_FAILED)
        raiseLibraryError();
    synth_ = std::move(synth);
    Mix_HookMusic(render, this);
}

void FluidSynthSequencer::Prepare(QThread* userInterface) {
    userInterface_.moveToThread(userInterface);
    if (output_.IsOpen())
        checkSoundFont();
}

// A font that is missing or no regular file never reaches FluidSynth, which would wait for
// good on a named pipe; the message is the one it gives for such a font. A file without a
// SoundFont's header, by FluidSynth's own look, is left to the next open, which finds out at
// once why it does not load.
void FluidSynthSequencer::checkSoundFont() {
    if (!IsRegularFile(soundFont_)) {
        refusal_ = QStringLiteral("Failed to load SoundFont \"%1\"").arg(soundFont_);
        fontState_.store(SoundFont::Refused, std::memory_order_release);
        return;
    }
    const bool loadable = fluid_is_soundfont(QFile::encodeName(soundFont_).constData());
    fontState_.store(loadable ? SoundFont::Pending : SoundFont::Tried, std::memory_order_release);
}

bool FluidSynthSequencer::CanSound() const {
    return output_.IsOpen() && synth_ != nullptr;
}

void FluidSynthSequencer::LoadSoundFont() {
    if (fontState_.load(std::memory_order_acquire) == SoundFont::Pending)
        loadSoundFont();
}

void FluidSynthSequencer::loadSoundFont() {
    try {
        makeSynth();
    } catch (const Error&) {
        // Open tries again and reports it.
    }
    fontState_.store(SoundFont::Tried, std::memory_order_release);
}

void FluidSynthSequencer::Open(const QString& fileName) {
    Close();
    piece_.clear();
    length_ = 0;
    if (!output_.IsOpen())
        throw Error(output_.ErrorMessage());
    SoundFont font = fontState_.load(std::memory_order_acquire);
    // A font refused before is looked for again: it may be there now.
    if (font == SoundFont::Unchecked || font == SoundFont::Refused) {
        checkSoundFont();
        font = fontState_.load(std::memory_order_acquire);
    }
    if (font == SoundFont::Refused)
        throw Error(refusal_);
    if (font == SoundFont::Pending && !fileName.isEmpty()) {
        // Nobody else loads it: this open does.
        fontState_.store(SoundFont::Tried, std::memory_order_release);
        font = SoundFont::Tried;
    }
    if (font == SoundFont::Tried)
        makeSynth(); // made already, or it failed: then it is tried again and reported
    if (!fileName.isEmpty()) {
        MidiPiece piece = ReadMusicFile(fileName);
        piece_ = std::move(piece.file);
        length_ = piece.length;
        makePlayer();
    }
    open_ = true;
}

// A new player at the beginning of the piece; the old one, if any, is dropped.
void FluidSynthSequencer::makePlayer() {
    forgetLibraryError();
    std::lock_guard lock(renderLock_);
    dropPlayer();
    UniqueFluidPlayer player =
        Checked(UniqueFluidPlayer(new_fluid_player(synth_.get())), libraryError);
    if (fluid_player_add_mem(player.get(), piece_.constData(), size_t(piece_.size())) != FLUID_OK)
        raiseLibraryError();
    fluid_player_set_tick_callback(player.get(), tick, this);
    player_ = std::move(player);
}

// The player goes, and with it every note still sounding. Without a player the synthesizer is
// silent and left alone: it may be loading its sound font on another thread.
void FluidSynthSequencer::dropPlayer() {
    playing_ = false;
    atEnd_ = false;
    endDue_ = false;
    if (!player_)
        return;
    player_.reset();
    fluid_synth_system_reset(synth_.get());
}

void FluidSynthSequencer::Close() {
    if (!open_)
        return;
    {
        std::lock_guard lock(renderLock_);
        dropPlayer();
    }
    open_ = false;
    if (pending_)
        post(std::exchange(pending_, {}), Report::Aborted);
}

qint64 FluidSynthSequencer::Position() const {
    std::lock_guard lock(renderLock_);
    if (atEnd_)
        return length_;
    return player_ ? std::min<qint64>(fluid_player_get_current_tick(player_.get()), length_) : 0;
}

void FluidSynthSequencer::Rewind() {
    if (!player_)
        return;
    if (pending_)
        post(std::exchange(pending_, {}), Report::Aborted);
    makePlayer();
}

void FluidSynthSequencer::Play(Notify notify) {
    if (!player_)
        throw Error(QStringLiteral("No MIDI sequence is loaded"));
    if (pending_)
        post(std::exchange(pending_, {}), Report::Superseded);
    pending_ = std::move(notify);
    std::lock_guard lock(renderLock_);
    ++play_;
    if (atEnd_) {
        const quint64 play = play_;
        QMetaObject::invokeMethod(
            &userInterface_, [this, play] { ended(play); }, Qt::QueuedConnection);
        return;
    }
    fluid_player_play(player_.get());
    playing_ = true;
    playedFrames_ = 0;
}

void FluidSynthSequencer::Resume(Notify) {
    throw Error(QStringLiteral("The MIDI sequencer cannot resume a play"));
}

void FluidSynthSequencer::post(Notify notify, Report report) {
    QMetaObject::invokeMethod(
        &userInterface_, [notify = std::move(notify), report] { notify(report); },
        Qt::QueuedConnection);
}

// On the user-interface thread: the end of play number `play` reached the audio thread.
void FluidSynthSequencer::ended(quint64 play) {
    {
        std::lock_guard lock(renderLock_);
        if (play != play_)
            return;
    }
    if (pending_)
        std::exchange(pending_, {})(Report::Successful);
}

// On the audio thread, with the render lock held.
void FluidSynthSequencer::render(void* data, quint8* stream, int bytes) {
    auto* self = static_cast<FluidSynthSequencer*>(data);
    std::lock_guard lock(self->renderLock_);
    const int frames = bytes / int(AudioOutput::kChannels * sizeof(qint16));
    if (self->playing_ || self->endDue_)
        self->playedFrames_ += frames;
    if (self->endDue_ && self->playedFrames_ >= kShortestPlayFrames) {
        self->endDue_ = false;
        self->postEnd();
    }
    // The mixer hands over a silent buffer; an idle synthesizer leaves it so.
    if (!self->playing_ && fluid_synth_get_active_voice_count(self->synth_.get()) == 0)
        return;
    fluid_synth_write_s16(self->synth_.get(), frames, stream, 0, 2, stream, 1, 2);
}

// On the audio thread, inside render: the player has reached `tick`. The piece ends with the
// last event of its longest track; the player itself would report that only once the last
// notes have died away. A piece of (almost) no length reports its end only after the
// shortest play, so that playing it again and again is no busy loop.
int FluidSynthSequencer::tick(void* data, int tick) {
    auto* self = static_cast<FluidSynthSequencer*>(data);
    if (self->atEnd_ || tick < fluid_player_get_total_ticks(self->player_.get()))
        return FLUID_OK;
    self->atEnd_ = true;
    self->playing_ = false;
    if (self->playedFrames_ >= kShortestPlayFrames)
        self->postEnd();
    else
        self->endDue_ = true;
    return FLUID_OK;
}

// With the render lock held: tells the user-interface thread that this play has ended.
void FluidSynthSequencer::postEnd() {
    const quint64 play = play_;
    QMetaObject::invokeMethod(
        &userInterface_, [this, play] { ended(play); }, Qt::QueuedConnection);
}
