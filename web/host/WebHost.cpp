#include "WebHost.h"

#include <emscripten.h>
#include <sys/stat.h>

#include <algorithm>
#include <exception>

#include "WebEvents.h"
#include "WebMenu.h"
#include "WebPage.h"
#include "app/GameState.h"
#include "app/MainForm.h"
#include "base/JsonText.h"
#include "scene/Choices.h"

namespace {
constexpr int kWidth = 640, kHeight = 480;
constexpr uint32_t kStoreEveryMs = 1000;
// With nothing due the loop still looks at the page's queue this often, so a click is taken
// without waiting for the next tick of a slow timer.
constexpr uint32_t kLongestSleepMs = 50;

uint32_t Opaque(uint32_t bgrx) { return bgrx | 0xFF000000u; }

uint32_t KeyWord(TColor color) {
  return ((color >> 16) & 0xFF) | (color & 0xFF00) | ((color & 0xFF) << 16);
}

bool AllOneColour(const TWImage& surface, TColor color) {
  if (surface.PixelFormat() != TPixelFormat::pf32bit)
    return false;
  const uint32_t key = KeyWord(color);
  for (int y = 0; y < surface.Height(); ++y) {
    const auto* p = reinterpret_cast<const uint32_t*>(surface.ScanLine(y));
    for (int x = 0; x < surface.Width(); ++x)
      if ((p[x] & 0xFFFFFF) != key)
        return false;
  }
  return true;
}

int64_t ChangeStamp(const std::string& file) {
  struct stat st {};
  if (file.empty() || ::stat(file.c_str(), &st) != 0)
    return 0;
  return int64_t{st.st_mtim.tv_sec} * 1000000000 + st.st_mtim.tv_nsec + st.st_size;
}
} // namespace

TWebHost::TWebHost() : frame_(size_t{kWidth} * kHeight, 0xFF000000u) {}

TWebHost::~TWebHost() = default;

void TWebHost::Attach(TMainForm& form, const std::string& databaseFile) {
  form_ = &form;
  databaseFile_ = databaseFile;
  storedStamp_ = ChangeStamp(databaseFile_);
  history_ = std::make_unique<TPlayHistory>(form);
  history_->OnForget = [this](uint64_t row) {
    if (row == 0)
      backlog_.Clear();
    else
      backlog_.TruncateFrom(row);
  };
  form.TraceRow = [this, earlier = form.TraceRow](const TScriptRow& r) {
    if (earlier)
      earlier(r);
    backlog_.Row(r,
                 history_ ? TBacklogMark{history_->RowNow(), history_->PageNow()} : TBacklogMark{});
  };
  menu_ = std::make_unique<TWebMenu>(*this);
  voiceChannels_ =
      ParseVoiceChannels(GameIniValue(form.strExecPath, "sound", "VoiceChannels")).value_or(0);
  backlog_.SetVoiceChannels(voiceChannels_, form.bCorvina);
  ApplyPlayerSettings(form, settings_, voiceChannels_);
  // The game's name titles the page, as it titles the desktop's window.
  qw_deliver("title", JsonString(GameName(form.strExecPath)).c_str());
}

void TWebHost::Present(const TWImage& surface) {
  if (holdFrame_) {
    if (AllOneColour(surface, holdColor_))
      return;
    holdFrame_ = false;
  }
  const int w = std::min(surface.Width(), kWidth), h = std::min(surface.Height(), kHeight);
  for (int y = 0; y < h; ++y) {
    uint32_t* out = frame_.data() + size_t(y) * kWidth;
    if (surface.PixelFormat() == TPixelFormat::pf32bit) {
      const auto* in = reinterpret_cast<const uint32_t*>(surface.ScanLine(y));
      for (int x = 0; x < w; ++x)
        out[x] = Opaque(in[x]);
    } else {
      const uint8_t* in = surface.ScanLine(y);
      for (int x = 0; x < w; ++x)
        out[x] = Opaque(in[x] * 0x010101u);
    }
  }
  ShowFrame();
}

void TWebHost::FillScreen(TColor color) {
  holdFrame_ = true;
  holdColor_ = color;
}

void TWebHost::DrawDirect(const TWImage& glyph, int x0, int y0) {
  if (holdFrame_) {
    holdFrame_ = false; // text typed straight onto the screen goes onto the filled screen
    std::fill(frame_.begin(), frame_.end(), Opaque(KeyWord(holdColor_)));
  }
  if (glyph.PixelFormat() != TPixelFormat::pf32bit)
    return;
  const uint32_t key = KeyWord(KeyColor);
  for (int y = std::max(0, -y0); y < glyph.Height() && y0 + y < kHeight; ++y) {
    const auto* in = reinterpret_cast<const uint32_t*>(glyph.ScanLine(y));
    uint32_t* out = frame_.data() + size_t(y0 + y) * kWidth;
    for (int x = std::max(0, -x0); x < glyph.Width() && x0 + x < kWidth; ++x)
      if ((in[x] & 0xFFFFFF) != key)
        out[x0 + x] = Opaque(in[x]);
  }
  ShowFrame();
}

void TWebHost::ShowFrame() { qw_present(frame_.data(), kWidth, kHeight); }

// The core waits for the answer, as it does for a desktop message box; the page keeps running.
void TWebHost::Message(std::string_view text) {
  qw_message(std::string(text).c_str());
  while (qw_message_open())
    emscripten_sleep(kLongestSleepMs);
}

void TWebHost::PumpMessages() {
  ++pumpDepth_;
  while (auto e = NextWebEvent()) {
    try {
      Dispatch(*e);
    } catch (const std::exception& ex) {
      Message(ex.what()); // as on the desktop: reported, and the game goes on
    }
  }
  --pumpDepth_;
  if (menu_)
    menu_->RunPending();
  SyncStorage(false);
  TellWaiting(); // choices keep the loop running: it pumps, but does not return
}

// Clicks made while the program was busy are dropped; moves, keys and commands stay queued.
void TWebHost::RemoveQueuedMouseMessages() { qw_drop_clicks(); }

void TWebHost::SetTimer(bool enabled, int interval_ms) {
  // As on the desktop: an interval of 0 never fires, and enabling the running timer with the
  // same interval keeps its countdown.
  const bool on = enabled && interval_ms > 0 && !closed_;
  if (on && timerOn_ && interval_ == interval_ms)
    return;
  timerOn_ = on;
  interval_ = interval_ms;
  nextTick_ = TickCount() + static_cast<uint32_t>(std::max(interval_ms, 0));
}

void TWebHost::SetIdleHook(bool installed) { idle_ = installed && !closed_; }

uint32_t TWebHost::TickCount() { return static_cast<uint32_t>(emscripten_get_now()); }

void TWebHost::Wait(uint32_t ms) { emscripten_sleep(ms); }

void TWebHost::WaitForEvents(uint32_t max_ms) {
  // The page's events arrive while the program sleeps; a short sleep takes them soon enough.
  emscripten_sleep(std::min(max_ms, kLongestSleepMs));
}

void TWebHost::SetFullScreen(bool on) { qw_fullscreen(on ? 1 : 0); }

void TWebHost::ShowSubForm(bool shown) { qw_menu_strip(shown ? 1 : 0); }

void TWebHost::Close() {
  closed_ = true;
  timerOn_ = idle_ = false;
  SyncStorage(true);
}

void TWebHost::SyncStorage(bool now) {
  const int64_t stamp = ChangeStamp(databaseFile_);
  if (!now && (stamp == storedStamp_ || TickCount() - storedAt_ < kStoreEveryMs))
    return;
  // A store asked for while one is under way runs again after it, so it sees this change.
  storedStamp_ = stamp;
  storedAt_ = TickCount();
  qw_sync();
}

void TWebHost::RunTimers() {
  if (!form_ || closed_)
    return;
  try {
    if (timerOn_ && static_cast<int32_t>(TickCount() - nextTick_) >= 0) {
      nextTick_ = TickCount() + static_cast<uint32_t>(interval_);
      form_->Timer1Timer();
    }
    if (idle_)
      form_->FormIdle();
  } catch (const std::exception& e) {
    Message(e.what());
  }
}

// The page (and its test) learns when the game waits for the player: a click wait whose page
// is typed, or choices on a still screen.
void TWebHost::TellWaiting() {
  int waiting = 0;
  if (form_ && !form_->move_ck)
    waiting = !form_->Scene.SelectIDList.empty() ? 2 : form_->key_wait ? 1 : 0;
  if (waiting != waiting_)
    qw_waiting(waiting);
  waiting_ = waiting;
}

void TWebHost::Run() {
  for (;;) {
    PumpMessages();
    RunTimers();
    TellWaiting();
    if (idle_) {
      emscripten_sleep(0);
      continue;
    }
    uint32_t sleep = kLongestSleepMs;
    if (timerOn_)
      sleep = std::clamp<int32_t>(static_cast<int32_t>(nextTick_ - TickCount()), 0,
                                  static_cast<int32_t>(kLongestSleepMs));
    emscripten_sleep(sleep);
  }
}

void TWebHost::Dispatch(const TWebEvent& e) {
  if (!form_ || closed_)
    return;
  if (e.kind == TWebEventKind::Command || e.kind == TWebEventKind::Hidden) {
    if (e.kind == TWebEventKind::Hidden)
      return SyncStorage(true);
    return menu_->Command(e.text);
  }
  menu_->Input(e);
}
