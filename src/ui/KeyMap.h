#pragma once
// What the player's keys and the wheel do on the game screen, as the settings choose: the
// mapping alone, so it is tested without a window.

#include <Qt>

#include "shell/PlayerSettings.h"

enum class TKeyCommand {
  None,
  Advance,    // Enter, Space, keypad Enter: like a click
  ChoiceNext, // Down, Right
  ChoicePrev, // Up, Left
  Popup,      // Esc
  FullScreen, // F11, Alt+Enter
  Rollback,   // Page Up, the keypad's up: one page back
  Forward,    // Page Down: one page forward again
};

/// The command of a key pressed on the game screen (the keyboard may be turned off).
TKeyCommand KeyCommandFor(int key, Qt::KeyboardModifiers modifiers, const TPlayerSettings& s);
/// Whether `key` is the forced-skip key of the settings (its press and its release).
bool IsForcedSkipKey(int key, const TPlayerSettings& s);
/// What a wheel turn does: down (delta < 0) as ComBox_BtnD, up as ComBox_BtnU.
TButtonAction WheelAction(int delta, const TPlayerSettings& s);
