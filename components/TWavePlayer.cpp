#include "components/TWavePlayer.h"

#include "platform/ProgramAudio.h"
#include "platform/SoundService.h"

namespace {

int flagsOf(TWavePlayer::TPlayMode mode) {
    switch (mode) {
    case TWavePlayer::TPlayMode::ASync:
        return kSoundAsync;
    case TWavePlayer::TPlayMode::Sync:
        return 0;
    case TWavePlayer::TPlayMode::Loop:
        return kSoundAsync | kSoundLoop;
    }
    return kSoundAsync;
}

} // namespace

TWavePlayer::TWavePlayer(QObject* owner, const QString& name) : QObject(owner) {
    setObjectName(name);
}

void TWavePlayer::Play() {
    TheSoundService().PlaySound(fileName_, flagsOf(playMode_));
}
