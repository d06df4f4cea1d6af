#pragma once
// The explorer's headless host: a virtual clock as quillet-render's, the last presented frame
// kept for the page pictures, and the message boxes and pumps handed to the worker.

#include <cstdint>
#include <functional>
#include <string>

#include "app/Host.h"
#include "graphics/WImage.h"

class TExploreHost : public THost {
public:
  void Present(const TWImage& surface) override {
    lastFrame = surface;
    quietPasses = 0;
  }
  void FillScreen(TColor) override {}
  void DrawDirect(const TWImage&, int, int) override {}
  void Message(std::string_view text) override { onMessage(std::string(text)); }
  void PumpMessages() override { onPump(); }
  void RemoveQueuedMouseMessages() override {}
  void SetTimer(bool enabled, int) override { timerEnabled = enabled; }
  void SetIdleHook(bool installed) override { idleHook = installed; }
  uint32_t TickCount() override { return clock; }
  void Wait(uint32_t ms) override { clock += ms; }
  void WaitForEvents(uint32_t max_ms) override { clock += max_ms; }
  void LoopPassBegins(int32_t d_time) override {
    ++quietPasses;
    clock += static_cast<uint32_t>(d_time < 0 ? 1 : d_time + 1);
  }
  void SetFullScreen(bool) override {}
  void ShowSubForm(bool) override {}
  void Close() override { closed = true; }

  std::function<void(const std::string&)> onMessage;
  std::function<void()> onPump;
  TWImage lastFrame{640, 480};
  uint32_t clock = 0;
  int quietPasses = 0; // passes since a frame was last presented
  bool timerEnabled = false;
  bool idleHook = false;
  bool closed = false;
};
