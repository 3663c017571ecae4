#include "platform/AudioOutput.h"

#include <QLibrary>
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

namespace {

void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

// alsa-lib prints its failures to stderr unless given an error handler. SDL loads the
// library itself; loading it first gives us the same instance to hand the handler to.
void silenceAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    static const auto set = reinterpret_cast<SetHandler>(
        QLibrary::resolve(QStringLiteral("asound"), 2, "snd_lib_error_set_handler"));
    if (set)
        set(quietAlsa);
}

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudioDevice(AudioOutput::kSampleRate, AUDIO_S16SYS, AudioOutput::kChannels,
                            AudioOutput::kBufferFrames, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

} // namespace

AudioOutput::AudioOutput() {
    // The program handles its own signals; SDL would otherwise take Ctrl+C for itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    silenceAlsa();
    open_ = openDevice();
    if (!open_) {
        // No sound card, or none free: play into nothing rather than go without sound.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        open_ = openDevice();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    if (!open_) {
        error_ = QString::fromUtf8(SDL_GetError());
        return;
    }
    Mix_AllocateChannels(0);
}

AudioOutput::~AudioOutput() {
    if (open_)
        Mix_CloseAudio();
    // All of SDL, also the session bus connection that its audio opened.
    SDL_Quit();
}
