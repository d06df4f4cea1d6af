#pragma once
// The headless host of quillet-render: a virtual clock, frames written as numbered BMP files,
// message boxes printed and answered at once, and clicks delivered after given frames.

#include <csignal>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Host.h"

class TMainForm;

struct TRenderClick {
  int x = 0, y = 0;
  int afterFrame = 0;
  bool press = true; // false: the mouse only moves there (--move)
};

class TRenderHost : public THost {
public:
  /// Why the renderer stopped the run, when it did.
  enum class Stop { None, FramesDone, TimeDone, Settled, Signalled };

  TRenderHost(std::string outDir, int maxFrames, uint32_t maxTime,
              std::vector<TRenderClick> clicks);
  void Attach(TMainForm* form) { form_ = form; }
  /// A flag a signal handler sets; the run stops at the next pass or wait once it is set.
  void WatchStopFlag(const volatile std::sig_atomic_t* flag) { stopFlag_ = flag; }

  void Present(const TWImage& surface) override;
  void FillScreen(TColor) override {}
  void DrawDirect(const TWImage&, int, int) override {}
  void Message(std::string_view text) override;
  void MessageWithCause(std::string_view text, std::string_view cause) override;
  void PumpMessages() override;
  void RemoveQueuedMouseMessages() override { queued_.clear(); }
  void SetTimer(bool enabled, int interval_ms) override;
  void SetIdleHook(bool installed) override { idleHook = installed; }
  uint32_t TickCount() override { return clock_; }
  void Wait(uint32_t ms) override { Advance(ms); }
  void WaitForEvents(uint32_t max_ms) override { Advance(max_ms); }
  void LoopPassBegins(int32_t d_time) override;
  void Close() override { closed = true; }
  // No window: the frames are the same in either mode, and there is no menu to show.
  void SetFullScreen(bool) override {}
  void ShowSubForm(bool) override {}

  bool timerEnabled = false;
  bool idleHook = false;
  bool closed = false;
  Stop stop = Stop::None;
  int frames = 0;
  /// Clicks still to come (scheduled after a frame not yet presented, or queued).
  bool ClicksPending() const { return !clicks_.empty() || !queued_.empty(); }
  /// Passes since a frame was last presented.
  int quietPasses = 0;

private:
  void Advance(uint32_t ms);
  void RequestStop(Stop why);

  TMainForm* form_ = nullptr;
  const volatile std::sig_atomic_t* stopFlag_ = nullptr;
  std::string outDir_;
  int maxFrames_;
  uint32_t maxTime_;
  uint32_t start_ = 0;
  uint32_t clock_ = 0;
  std::vector<TRenderClick> clicks_; // by frame, ascending
  std::vector<TRenderClick> queued_; // due, delivered at the next pump
  std::vector<uint8_t> frameBytes_;  // the BMP writer's buffer, reused for every frame
};
