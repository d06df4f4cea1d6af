#pragma once
// THostSwitch: the host the main form talks to, passing every call on to the real host or, while
// a replay runs, to another one that shows nothing and keeps its own clock.

#include "app/Host.h"

class THostSwitch : public THost {
public:
  explicit THostSwitch(THost& real) : real_(real), to_(&real) {}
  /// Calls go to `host` from now on; nullptr returns them to the real host.
  void Route(THost* host) { to_ = host ? host : &real_; }
  bool Routed() const { return to_ != &real_; }

  void Present(const TWImage& surface) override { to_->Present(surface); }
  void FillScreen(TColor color) override { to_->FillScreen(color); }
  void DrawDirect(const TWImage& glyph, int x, int y) override { to_->DrawDirect(glyph, x, y); }
  void Message(std::string_view text) override { to_->Message(text); }
  void MessageWithCause(std::string_view text, std::string_view cause) override {
    to_->MessageWithCause(text, cause);
  }
  void PumpMessages() override { to_->PumpMessages(); }
  void RemoveQueuedMouseMessages() override { to_->RemoveQueuedMouseMessages(); }
  void SetTimer(bool enabled, int interval_ms) override { to_->SetTimer(enabled, interval_ms); }
  void SetIdleHook(bool installed) override { to_->SetIdleHook(installed); }
  uint32_t TickCount() override { return to_->TickCount(); }
  void Wait(uint32_t ms) override { to_->Wait(ms); }
  void WaitForEvents(uint32_t max_ms) override { to_->WaitForEvents(max_ms); }
  void LoopPassBegins(int32_t d_time) override { to_->LoopPassBegins(d_time); }
  void SetFullScreen(bool on) override { to_->SetFullScreen(on); }
  void ShowSubForm(bool shown) override { to_->ShowSubForm(shown); }
  void Close() override { to_->Close(); }

private:
  THost& real_;
  THost* to_;
};
