#pragma once

class TMediaPlayer;

// The background music on the main window's media player, following the music switch. The
// handlers read the switch when they run and pass its state in.

// The main window's first activation and a click on the music switch: music on opens the
// piece anew and plays it from its beginning; music off closes the device.
void StartOrCloseMusic(TMediaPlayer& player, bool musicOn);

// A notification of the player: music on resumes, which plays the piece again from its
// beginning once it has ended; music off closes the device. A report about a play that a
// later play has replaced is ignored, so that such reports never start a chain of plays,
// each cutting off the one before. A play that failed and cannot be played again (a piece the
// device dropped because it could not render it in time) closes the device and raises its error.
void ContinueOrCloseMusic(TMediaPlayer& player, bool musicOn);
