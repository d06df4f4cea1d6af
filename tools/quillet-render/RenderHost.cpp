/*
 * Drives the attached form without a window, with time that moves only when the loop passes or
 * waits. Present moves due clicks from clicks_ to queued_, and PumpMessages replays them on the
 * form. Reaching a limit only records a reason in stop; the next pump then stops the running form,
 * and later frames are dropped.
 */
#include "RenderHost.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

#include "app/MainForm.h"
#include "base/LocaleText.h"
#include "graphics/Bmp.h"
#include "graphics/FileBytes.h"

namespace {
// The frame's fourth byte holds whatever the blends left there, which viewers read as alpha;
// the window shows every pixel opaque, so the file says so too.
void WriteOpaqueFrame(const TWImage& surface, const std::string& path,
                      std::vector<uint8_t>& bytes) {
  WriteBmp(surface, bytes);
  if (surface.PixelFormat() == TPixelFormat::pf32bit) {
    // The BMP header stores the offset of the pixels in bytes 10 to 13, lowest first: 54, 0, 0, 0
    // gives 54, and the first fourth byte is then at 57.
    const size_t offset = bytes[10] | bytes[11] << 8 | bytes[12] << 16 | size_t{bytes[13]} << 24;
    for (size_t i = offset + 3; i < bytes.size(); i += 4)
      bytes[i] = 0xFF;
  }
  WriteFileBytes(path, bytes);
}
} // namespace

TRenderHost::TRenderHost(std::string outDir, int maxFrames, uint32_t maxTime,
                         std::vector<TRenderClick> clicks)
    : outDir_(std::move(outDir)), maxFrames_(maxFrames), maxTime_(maxTime),
      clicks_(std::move(clicks)) {
  // Stable, so clicks for the same frame keep the order they were given in.
  std::stable_sort(
      clicks_.begin(), clicks_.end(),
      [](const TRenderClick& a, const TRenderClick& b) { return a.afterFrame < b.afterFrame; });
}

void TRenderHost::Present(const TWImage& surface) {
  if (stop != Stop::None)
    return;
  if (!outDir_.empty()) {
    char name[32];
    std::snprintf(name, sizeof name, "/%06d.bmp", frames);
    WriteOpaqueFrame(surface, outDir_ + name, frameBytes_);
  }
  // Clicks scheduled after this frame are delivered by the next pump.
  while (!clicks_.empty() && clicks_.front().afterFrame <= frames) {
    // frames is still the index of the frame just shown, so a click with afterFrame 0 is queued
    // after the first one.
    queued_.push_back(clicks_.front());
    clicks_.erase(clicks_.begin());
  }
  ++frames;
  quietPasses = 0;
  // A negative maximum means no limit.
  if (maxFrames_ >= 0 && frames >= maxFrames_)
    RequestStop(Stop::FramesDone);
}

void TRenderHost::Message(std::string_view text) {
  std::cerr << "message: " << InLocale(std::string(text)) << "\n";
}

void TRenderHost::MessageWithCause(std::string_view text, std::string_view cause) {
  Message(text);
  if (!cause.empty())
    std::cerr << "cause: " << InLocale(std::string(cause)) << "\n";
}

void TRenderHost::PumpMessages() {
  // Choices keep the loop running; once nothing changes and no click will come, it has settled.
  if (form_ && !form_->Scene.SelectIDList.empty() && !ClicksPending() && !form_->move_ck &&
      quietPasses >= 3)
    RequestStop(Stop::Settled);
  if (stop != Stop::None && form_ && form_->SystemRun.bRunning) {
    form_->SequenceStop();
    return;
  }
  // Swapped out first, so handlers that change queued_ cannot disturb this loop.
  std::vector<TRenderClick> now;
  now.swap(queued_);
  for (const TRenderClick& c : now) {
    if (!form_ || stop != Stop::None)
      break;
    const int x = c.x + form_->Window_Left, y = c.y + form_->Window_Top;
    form_->FormMouseMove(x, y);
    if (!c.press)
      continue;
    form_->FormMouseDown(x, y);
    form_->FormClick();
  }
}

void TRenderHost::SetTimer(bool enabled, int) { timerEnabled = enabled; }

void TRenderHost::LoopPassBegins(int32_t d_time) {
  ++quietPasses;
  // At least 1 ms passes each time, so the time limit is reached even if d_time is zero or
  // negative.
  Advance(static_cast<uint32_t>(std::max(1, d_time + 1)));
}

void TRenderHost::Advance(uint32_t ms) {
  if (stopFlag_ && *stopFlag_)
    RequestStop(Stop::Signalled);
  clock_ += ms;
  if (clock_ - start_ >= maxTime_)
    RequestStop(Stop::TimeDone);
}

void TRenderHost::RequestStop(Stop why) {
  // The first reason is kept.
  if (stop == Stop::None)
    stop = why;
}
