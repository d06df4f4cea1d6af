#pragma once
// The page's input as the core receives it: the page queues events in JavaScript and the host
// takes them one by one while it pumps messages, so nothing calls into the program while it is
// suspended in a wait.

#include <cstdint>
#include <optional>
#include <string>

enum class TWebEventKind : int32_t {
  MouseMove = 1,
  MouseDown = 2,
  Click = 3,
  RightClick = 4,
  Wheel = 5,
  KeyDown = 6,
  KeyUp = 7,
  Command = 8,
  Hidden = 9,
};

/// The keys the player uses, as the page names them.
enum class TWebKey : int32_t {
  Other = 0,
  Enter,
  Space,
  Up,
  Down,
  Left,
  Right,
  PageUp,
  PageDown,
  Escape,
  F11,
  Shift,
  Control,
  F5,
  F6,
  F7,
  AltEnter,
};

struct TWebEvent {
  TWebEventKind kind{};
  int32_t a = 0, b = 0, c = 0; // x, y; the wheel's eighths of a degree; a key and its repeat
  std::string text;            // a command's name and argument, "save 3 comment"
};

/// The next queued event of the page, or nothing.
std::optional<TWebEvent> NextWebEvent();
