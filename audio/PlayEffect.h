#pragma once

#include <functional>

class TWavePlayer;

// The four effects, by the number N of their file "DZWIEK\dzwiekN.dmd" and what they mark.
inline constexpr int kPageChangeEffect = 1; // the page notebook shows another page
inline constexpr int kJumpEffect = 2;   // a menu entry jumps to its page; "Hacker", "Ogłoszenia"
inline constexpr int kButtonEffect = 3; // a button press, and two menu entries
inline constexpr int kTipEffect = 4;    // a game chosen in the tips list

// Where PlayEffect reads the effects switch: the window that holds the switch connects it.
// With none connected, effects are off.
void ConnectEffectsSwitch(std::function<bool()> isOn);

// Plays effect N through the calling window's own wave player, in the background, cutting
// any effect still sounding, if the effects switch is on at this moment. When it is off,
// nothing is touched, not even the player's file name. The file is looked up in the
// program's directory, whatever the current directory is.
void PlayEffect(TWavePlayer* player, int effect);
