/*
 * Records what is presented and drawn for tests to inspect, and runs scripted actions, then queued
 * clicks, on each pump.
 */
#include "TestHost.h"

#include <algorithm>

void TTestHost::Present(const TWImage& surface) {
  ++framesPresented;
  screen = surface;
  if (keepFrames)
    frames.push_back(surface);
}

void TTestHost::FillScreen(TColor color) { screen.Fill(color); }

void TTestHost::DrawDirect(const TWImage& glyph, int x, int y) {
  directGlyphs.push_back({x, y, glyph.Width(), glyph.Height()});
  glyph.DrawTransparent(screen, x, y, KeyColor);
}

void TTestHost::PumpMessages() {
  std::vector<std::function<void()>> now;
  // An action queued by a running one lands in the emptied list and waits for the next pump.
  now.swap(pending);
  for (auto& action : now)
    action();
  // Queued clicks arrive one by one; a handler may drop the rest.
  while (!queuedClicks.empty() && onClick) {
    const Click c = queuedClicks.front();
    queuedClicks.erase(queuedClicks.begin());
    onClick(c.x, c.y);
  }
}

void TTestHost::SetTimer(bool enabled, int interval_ms) {
  timerEnabled = enabled;
  timerInterval = interval_ms;
}

void TTestHost::LoopPassBegins(int32_t d_time) {
  ++passes;
  // Adding in 64 bits keeps INT32_MAX from overflowing; negative times still advance one
  // millisecond.
  if (clockMovesPerPass)
    clock += static_cast<uint32_t>(std::max<int64_t>(1, int64_t{d_time} + 1));
}
