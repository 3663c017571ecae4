#include "audio/BackgroundMusic.h"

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
    if (musicOn)
        player.Resume();
    else
        player.Close();
}
