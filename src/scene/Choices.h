#pragma once
// Choices shown in text windows: the hover pass that re-types every choice line in yellow or
// light grey, the click hit test, and the removal of one window's choices.

#include <cstdint>

class TScene;
class TSelectID;

/// Colour code of a choice line under the mouse, and elsewhere.
constexpr int32_t kChoiceHoverColor = 4;
constexpr int32_t kChoicePlainColor = 0;

/// The hover pass, once a frame while choices exist: every choice line is filled with the key
/// colour and typed again, yellow when (mouseX, mouseY) (game-screen pixels) is inside its
/// rectangle. True when any window's colour changed, so the frame must be redrawn.
bool SelectLabel_Color_ck(TScene& scene, int mouseX, int mouseY);

/// The choice a click at game-screen (x, y) takes: from the highest number down, so of
/// overlapping choices the later one wins; nullptr when the click hits none.
TSelectID* ChoiceAt(TScene& scene, int x, int y);

/// Removes and frees, last to first, every choice shown in window textId.
void RemoveChoicesOf(TScene& scene, int32_t textId);
