#pragma once
// TWebHost: the browser's host of the game core. Frames go to the page's canvas, input comes
// from the page's queue of events (mouse, touch, keys and the HTML menu's commands), Timer1 and
// the idle hook are kept here and run by the main loop, which sleeps between them so the page
// stays responsive and idle.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/Host.h"
#include "shell/Backlog.h"
#include "shell/PlayHistory.h"
#include "shell/PlayerSettings.h"

class TMainForm;
class TWebMenu;
struct TWebEvent;

class TWebHost : public THost {
public:
  TWebHost();
  ~TWebHost() override;

  /// Connects the core once it exists; the history and backlog follow its rows from then on.
  void Attach(TMainForm& form, const std::string& databaseFile);
  /// Runs Timer1, the idle hook and the page's events for ever.
  [[noreturn]] void Run();

  TMainForm* Form() const { return form_; }
  TBacklog& Backlog() { return backlog_; }
  TPlayHistory* History() const { return history_.get(); }
  TPlayerSettings& Settings() { return settings_; }
  uint32_t VoiceChannels() const { return voiceChannels_; }
  /// The game's writable database, copied to the browser's storage when it changed.
  const std::string& DatabaseFile() const { return databaseFile_; }
  /// Stores the database now (after a save), or when it changed and a second has passed.
  void SyncStorage(bool now);

  void Present(const TWImage& surface) override;
  void FillScreen(TColor color) override;
  void DrawDirect(const TWImage& glyph, int x, int y) override;
  void Message(std::string_view text) override;
  void PumpMessages() override;
  void RemoveQueuedMouseMessages() override;
  void SetTimer(bool enabled, int interval_ms) override;
  void SetIdleHook(bool installed) override;
  uint32_t TickCount() override;
  void Wait(uint32_t ms) override;
  void WaitForEvents(uint32_t max_ms) override;
  void SetFullScreen(bool on) override;
  void ShowSubForm(bool shown) override;
  void Close() override;

private:
  void Dispatch(const TWebEvent& e);
  void ShowFrame();
  void RunTimers();
  void TellWaiting();

  TMainForm* form_ = nullptr;
  std::unique_ptr<TWebMenu> menu_;
  std::vector<uint32_t> frame_; // what the canvas shows, BGRX
  bool holdFrame_ = false;      // after a reset, until a frame that is not all the fill colour
  TColor holdColor_ = 0;
  bool timerOn_ = false;
  int interval_ = 0;
  uint32_t nextTick_ = 0;
  bool idle_ = false;
  bool closed_ = false;
  int waiting_ = 0; // 1 a click wait, 2 choices
  int pumpDepth_ = 0;
  TBacklog backlog_;
  std::unique_ptr<TPlayHistory> history_;
  TPlayerSettings settings_;
  uint32_t voiceChannels_ = 0;
  std::string databaseFile_;
  int64_t storedStamp_ = 0; // the database's change time when it was last stored
  uint32_t storedAt_ = 0;
};
