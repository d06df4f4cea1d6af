#pragma once
// The questions asked before progress is lost, and which of them the player turned off on the
// settings' save page.

#include <optional>
#include <string>

struct TPlayerSettings;

enum class TConfirm {
  Exit,          // exit while a game runs
  Restart,       // お話の最初に戻る
  ReturnOpening, // メインメニューへ戻る
  LoadOverGame,  // load a saved slot over the game being played
  LoadEmpty,     // load a slot with no save, which starts a new game
  Overwrite,     // save over a saved slot
  Erase,         // erase a saved slot
  ReturnHere,    // go back to a page of the backlog
};

/// The question to ask before `what` (UTF-8), or nothing when the settings leave it out.
std::optional<std::string> ConfirmQuestion(TConfirm what, const TPlayerSettings& settings);
