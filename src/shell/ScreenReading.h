#pragma once
// The game screen in words, for the desktop's screen reader and for the game's own voice: the
// page being shown (its lines as the backlog keeps them, the speaker's name line first when the
// script writes one), the choices offered with the one the keys or the mouse highlight, and
// whether the page waits for the player or the story is over. TScreenWatch turns the screen's
// successive states into what a reader should be told.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TMainForm;
class TBacklog;

struct TScreenText {
  std::string page;                 // UTF-8, one line a text row, "\n" between them
  bool voiced = false;              // a line of the page has a voice wave of its own
  std::vector<std::string> choices; // in the order they were offered
  int highlighted = -1;             // the choice under the pointer or the keys' highlight
  bool waiting = false;             // the page is typed in full and waits for the player
  bool ended = false;               // the story ran to its end
  friend bool operator==(const TScreenText&, const TScreenText&) = default;
};

/// What the screen shows now. `ended`: the run reached the end of the script.
TScreenText ReadScreen(TMainForm& form, const TBacklog& backlog, bool ended);

/// Where the click-wait mark goes, in game-screen pixels: the bottom right corner of the text
/// window that typed the page's last line, one glyph cell of its size. Nothing when no window
/// typed the page.
struct TMarkPlace {
  int32_t x = 0, y = 0, size = 0;
};
std::optional<TMarkPlace> ClickMarkPlace(const TMainForm& form, const TBacklog& backlog);

enum class TScreenEvent {
  WentOn,       // the player went on from the page or the choices read last
  PageShown,    // a page finished typing and waits
  ChoicesShown, // choices appeared (with the page that asks)
  ChoiceAdded,  // the choices shown were joined by more, typed after them
  Highlighted,  // another choice of the same set is highlighted
  Ended,        // the story is over
};

class TScreenWatch {
public:
  /// What changed since the last state given, in the order a reader should hear it.
  std::vector<TScreenEvent> Update(const TScreenText& now);
  const TScreenText& Now() const { return now_; }
  /// Starts over: the next state is told as if nothing had been shown (a restart, a load).
  void Forget() { now_ = {}; }

private:
  TScreenText now_;
};
