#include "audio/BackgroundMusic.h"

#include "platform/Error.h"
#include "vcl/TMediaPlayer.h"

void StartOrCloseMusic(TMediaPlayer& player, bool musicOn) {
    if (!musicOn) {
        player.Close();
        return;
    }
    player.Open();
    player.Play();
}

void ContinueOrCloseMusic(TMediaPlayer& player, bool musicOn) {
    if (!player.NotifiedLatestPlay())
        return;
    if (!musicOn) {
        player.Close();
        return;
    }
    player.Resume();
    // A play that failed because the device dropped its piece cannot be played again: the
    // music ends as after a failed open, with the device's error in the box.
    if (player.NotifyValue() == TMPNotifyValues::nvFailure && !player.ErrorMessage().isEmpty()) {
        const QString failure = player.ErrorMessage();
        player.Close();
        throw Error(failure);
    }
}
