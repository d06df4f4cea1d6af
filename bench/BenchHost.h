#pragma once
// TBenchHost: the least host a loop run needs in a benchmark — a virtual clock, nothing shown.

#include <cstdint>
#include <string_view>

#include "app/Host.h"

// The least host a loop run needs: a virtual clock and nothing on screen.
class TBenchHost : public THost {
public:
  void Present(const TWImage&) override {}
  void FillScreen(TColor) override {}
  void DrawDirect(const TWImage&, int, int) override {}
  void Message(std::string_view) override {}
  void PumpMessages() override {}
  void RemoveQueuedMouseMessages() override {}
  void SetTimer(bool, int) override {}
  void SetIdleHook(bool) override {}
  uint32_t TickCount() override { return clock_; }
  void Wait(uint32_t ms) override { clock_ += ms; }
  void WaitForEvents(uint32_t ms) override { clock_ += ms; }
  void LoopPassBegins(int32_t) override { ++clock_; }
  void Close() override {}
  void SetFullScreen(bool) override {}
  void ShowSubForm(bool) override {}

private:
  uint32_t clock_ = 0;
};
