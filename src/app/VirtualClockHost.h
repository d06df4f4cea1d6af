#pragma once
// TVirtualClockHost: a host with no screen whose clock moves only as the run waits and as its
// passes begin, so a headless run plays the same on every machine. The explorer and the fuzzer
// build on it; what they do with frames, messages and pumps is their own.

#include <algorithm>
#include <cstdint>

#include "app/Host.h"

class TVirtualClockHost : public THost {
public:
  explicit TVirtualClockHost(uint32_t start = 0) : clock(start) {}

  void FillScreen(TColor) override {}
  void DrawDirect(const TWImage&, int, int) override {}
  void RemoveQueuedMouseMessages() override {}
  void SetTimer(bool enabled, int) override { timerEnabled = enabled; }
  void SetIdleHook(bool installed) override { idleHook = installed; }
  uint32_t TickCount() override { return clock; }
  void Wait(uint32_t ms) override { clock += ms; }
  void WaitForEvents(uint32_t max_ms) override { clock += max_ms; }
  /// A pass begins d_time + 1 ms after the previous one, and at least 1 ms after it.
  void LoopPassBegins(int32_t d_time) override {
    ++passes;
    clock += static_cast<uint32_t>(std::max<int64_t>(1, int64_t{d_time} + 1));
  }
  void SetFullScreen(bool) override {}
  void ShowSubForm(bool) override {}

  uint32_t clock;
  int passes = 0;
  bool timerEnabled = false;
  bool idleHook = false;
};
