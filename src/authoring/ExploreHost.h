#pragma once
// The explorer's headless host: the virtual clock, the last presented frame kept for the page
// pictures, and the message boxes and pumps handed to the worker.

#include <cstdint>
#include <functional>
#include <string>

#include "app/VirtualClockHost.h"
#include "graphics/WImage.h"

class TExploreHost : public TVirtualClockHost {
public:
  void Present(const TWImage& surface) override {
    lastFrame = surface;
    quietPasses = 0;
  }
  void Message(std::string_view text) override { onMessage(std::string(text)); }
  void PumpMessages() override { onPump(); }
  void LoopPassBegins(int32_t d_time) override {
    TVirtualClockHost::LoopPassBegins(d_time);
    ++quietPasses;
  }
  void Close() override { closed = true; }

  std::function<void(const std::string&)> onMessage;
  std::function<void()> onPump;
  TWImage lastFrame{640, 480};
  int quietPasses = 0; // passes since a frame was last presented
  bool closed = false;
};
