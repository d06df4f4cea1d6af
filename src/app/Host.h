#pragma once
// THost: what the game core needs from whatever shows it — a Qt window, the headless renderer or
// a test. TMainForm reaches the outside world only through it (sound and layer views aside).

#include <cstdint>
#include <string_view>

#include "graphics/WImage.h"

class THost {
public:
  virtual ~THost() = default;
  /// Copies a 640 × 480 surface to the game screen at (Window_Left, Window_Top).
  virtual void Present(const TWImage& surface) = 0;
  /// Fills the game screen with a colour (the run-state reset clears it to the key grey).
  virtual void FillScreen(TColor color) = 0;
  /// Draws a glyph bitmap straight onto the window at game-screen (x, y), key colour left out.
  virtual void DrawDirect(const TWImage& glyph, int x, int y) = 0;
  /// Modal message box; returns when the player has answered it.
  virtual void Message(std::string_view text) = 0;
  /// A message box with what caused it in its details (a failed row's reason); a host with no
  /// place for details shows the message alone.
  virtual void MessageWithCause(std::string_view text, std::string_view cause) {
    (void)cause;
    Message(text);
  }
  /// Dispatches every pending window event (the loop's message step).
  virtual void PumpMessages() = 0;
  /// Drops queued mouse events (a click made while the program was busy).
  virtual void RemoveQueuedMouseMessages() = 0;
  /// Timer1: enabled with an interval, or off.
  virtual void SetTimer(bool enabled, int interval_ms) = 0;
  /// The idle hook: while installed, the host calls FormIdle whenever it has nothing else to do.
  virtual void SetIdleHook(bool installed) = 0;
  /// Wrapping millisecond counter.
  virtual uint32_t TickCount() = 0;
  /// Sleeps, or advances a virtual clock, by ms.
  virtual void Wait(uint32_t ms) = 0;
  /// Blocks until an event arrives or max_ms pass, so a pass that is not due does not spin.
  virtual void WaitForEvents(uint32_t max_ms) = 0;
  /// Called as every main-loop pass begins; a virtual clock moves on here by d_time + 1 ms, a
  /// real clock needs nothing.
  virtual void LoopPassBegins(int32_t d_time) { (void)d_time; }
  /// Full screen on: the window borderless over its screen without menu bar or authoring panels,
  /// the game screen scaled to fit with its aspect kept. Off: the window back where it was.
  virtual void SetFullScreen(bool on) = 0;
  /// The menu window at the top edge of the full screen: shown (made anew) or removed.
  virtual void ShowSubForm(bool shown) = 0;
  /// Asks the window to close (the program then ends).
  virtual void Close() = 0;
};
