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
#include <ctime>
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

qint64 threadNanoseconds() {
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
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
    piece_.reset();
    length_ = 0;
    dropped_.clear();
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
        piece_ = std::make_shared<const QByteArray>(std::move(piece.file));
        length_ = piece.length;
        fileName_ = fileName;
        hasPlayer_ = true;
        ask({Request::Kind::NewPlayer, ++players_, piece_});
    }
    open_ = true;
}

void FluidSynthSequencer::ask(Request request) {
    std::lock_guard lock(requestsLock_);
    requests_.push_back(std::move(request));
}

void FluidSynthSequencer::Close() {
    if (!open_)
        return;
    if (hasPlayer_)
        ask({Request::Kind::DropPlayer, ++players_, {}});
    hasPlayer_ = false;
    open_ = false;
    if (pending_)
        post(std::exchange(pending_, {}), Report::Aborted);
}

// A player not yet taken up by the audio thread stands at its beginning.
qint64 FluidSynthSequencer::Position() const {
    if (!hasPlayer_)
        return 0;
    std::lock_guard lock(requestsLock_);
    if (shownPlayer_ != players_)
        return 0;
    return shownAtEnd_ ? length_ : std::min(shownTick_, length_);
}

void FluidSynthSequencer::Rewind() {
    if (!hasPlayer_)
        return;
    if (pending_)
        post(std::exchange(pending_, {}), Report::Aborted);
    ask({Request::Kind::NewPlayer, ++players_, piece_});
}

void FluidSynthSequencer::Play(Notify notify) {
    if (!hasPlayer_)
        throw Error(dropped_.isEmpty() ? QStringLiteral("No MIDI sequence is loaded") : dropped_);
    if (pending_)
        post(std::exchange(pending_, {}), Report::Superseded);
    pending_ = std::move(notify);
    ask({Request::Kind::Play, ++plays_, {}});
}

void FluidSynthSequencer::Resume(Notify) {
    throw Error(QStringLiteral("The MIDI sequencer cannot resume a play"));
}

void FluidSynthSequencer::post(Notify notify, Report report) {
    QMetaObject::invokeMethod(
        &userInterface_, [notify = std::move(notify), report] { notify(report); },
        Qt::QueuedConnection);
}

// On the user-interface thread: play number `play` has ended on the audio thread, to its end
// or because the piece could not be played in time.
void FluidSynthSequencer::ended(quint64 play, Report report) {
    if (play != plays_)
        return;
    if (report == Report::Failure && hasPlayer_) {
        hasPlayer_ = false;
        dropped_ = QStringLiteral("%1 cannot be played in real time").arg(fileName_);
    }
    if (pending_)
        std::exchange(pending_, {})(report);
}

// On the audio thread, from the mixer, between its buffers.
void FluidSynthSequencer::render(void* data, quint8* stream, int bytes) {
    auto* self = static_cast<FluidSynthSequencer*>(data);
    std::vector<Request> requests;
    {
        std::lock_guard lock(self->requestsLock_);
        requests.swap(self->requests_);
    }
    for (const Request& request : requests)
        self->carryOut(request);
    self->renderPlayer(stream, bytes / int(AudioOutput::kChannels * sizeof(qint16)));
    const qint64 tick =
        self->player_ ? fluid_player_get_current_tick(self->player_.get()) : qint64(0);
    std::lock_guard lock(self->requestsLock_);
    self->shownPlayer_ = self->playerNumber_;
    self->shownTick_ = tick;
    self->shownAtEnd_ = self->atEnd_;
}

void FluidSynthSequencer::carryOut(const Request& request) {
    switch (request.kind) {
    case Request::Kind::DropPlayer:
        dropPlayer();
        playerNumber_ = request.number;
        break;
    case Request::Kind::NewPlayer: {
        dropPlayer();
        playerNumber_ = request.number;
        UniqueFluidPlayer player(new_fluid_player(synth_.get()));
        if (!player || fluid_player_add_mem(player.get(), request.piece->constData(),
                                            size_t(request.piece->size())) != FLUID_OK)
            break; // without a player, the next play reports its failure
        fluid_player_set_tick_callback(player.get(), tick, this);
        player_ = std::move(player);
        break;
    }
    case Request::Kind::Play:
        play_ = request.number;
        if (!player_) {
            postEnd(Report::Failure);
        } else if (atEnd_) {
            postEnd(Report::Successful);
        } else {
            fluid_player_play(player_.get());
            playing_ = true;
            playedFrames_ = 0;
            lateFrames_ = 0;
        }
        break;
    }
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

void FluidSynthSequencer::renderPlayer(quint8* stream, int frames) {
    if (playing_ || endDue_)
        playedFrames_ += frames;
    if (endDue_ && playedFrames_ >= kShortestPlayFrames) {
        endDue_ = false;
        postEnd(Report::Successful);
    }
    // The mixer hands over a silent buffer; an idle synthesizer leaves it so.
    if (!playing_ && fluid_synth_get_active_voice_count(synth_.get()) == 0)
        return;
    // The processor time of this thread, not the time on the clock: a buffer is late because
    // the piece asks too much, not because the machine gave the thread no turn.
    const qint64 start = threadNanoseconds();
    fluid_synth_write_s16(synth_.get(), frames, stream, 0, 2, stream, 1, 2);
    const bool late =
        threadNanoseconds() - start > qint64(1000000000) * frames / AudioOutput::kSampleRate;
    lateFrames_ = late ? lateFrames_ + frames : 0;
    if (playing_ && lateFrames_ >= kLateFramesToDrop) {
        dropPlayer();
        postEnd(Report::Failure);
    }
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
        self->postEnd(Report::Successful);
    else
        self->endDue_ = true;
    return FLUID_OK;
}

// On the audio thread: tells the user-interface thread how this play has ended.
void FluidSynthSequencer::postEnd(Report report) {
    const quint64 play = play_;
    QMetaObject::invokeMethod(
        &userInterface_, [this, play, report] { ended(play, report); }, Qt::QueuedConnection);
}
