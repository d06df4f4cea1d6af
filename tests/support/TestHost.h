#pragma once
// A host for tests: a virtual millisecond clock that moves only when a loop pass begins or the
// core waits, recorded frames and messages, and scripted events delivered by PumpMessages.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Host.h"
#include "graphics/WImage.h"

class TTestHost : public THost {
public:
  void Present(const TWImage& surface) override;
  void FillScreen(TColor color) override;
  void DrawDirect(const TWImage& glyph, int x, int y) override;
  void Message(std::string_view text) override { MessageWithCause(text, {}); }
  void MessageWithCause(std::string_view text, std::string_view cause) override {
    messages.emplace_back(text);
    causes.emplace_back(cause);
  }
  void PumpMessages() override;
  void RemoveQueuedMouseMessages() override {
    ++mouseRemovals;
    queuedClicks.clear();
  }
  void SetTimer(bool enabled, int interval_ms) override;
  void SetIdleHook(bool installed) override { idleHook = installed; }
  uint32_t TickCount() override { return clock; }
  void Wait(uint32_t ms) override {
    clock += ms;
    waited += ms;
  }
  void WaitForEvents(uint32_t max_ms) override { clock += max_ms; }
  void LoopPassBegins(int32_t d_time) override;
  void Close() override { closed = true; }
  void SetFullScreen(bool on) override { fullScreen = on; }
  void ShowSubForm(bool shown) override {
    subForm = shown;
    subFormShows += shown;
  }

  /// A left click the window has queued; the next pump delivers it through onClick.
  void QueueClick(int x, int y) { queuedClicks.push_back({x, y}); }
  std::function<void(int x, int y)> onClick;
  /// Runs once, at the next pump.
  void AtNextPump(std::function<void()> action) { pending.push_back(std::move(action)); }

  uint32_t clock = 1000;
  /// Whether the clock moves as a pass begins (a virtual clock) or only when the core waits (so
  /// that a loop that never waits would stand still, as a busy loop does in real time).
  bool clockMovesPerPass = true;
  uint64_t waited = 0;
  int passes = 0;
  bool timerEnabled = false;
  int timerInterval = 0;
  bool idleHook = false;
  bool closed = false;
  bool fullScreen = false;
  bool subForm = false;
  int subFormShows = 0;
  int mouseRemovals = 0;
  bool keepFrames = false; // keep a copy of every presented frame
  int framesPresented = 0;
  std::vector<TWImage> frames;
  TWImage screen{640, 480};
  std::vector<std::string> messages;
  std::vector<std::string> causes; // beside each message: its cause, or empty
  std::vector<std::function<void()>> pending;
  struct Click {
    int x, y;
  };
  std::vector<Click> queuedClicks;
  struct Glyph {
    int x, y, width, height;
  };
  std::vector<Glyph> directGlyphs;
};
