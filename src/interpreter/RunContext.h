#pragma once
// TRunContext: what a script command reaches of the run — the scene, the sound, the database
// with its save slots, the flags, the game folder and mode — and the few things it asks of the
// sequencer: show a message, stop, switch the table. The main form is one; a test may build its
// own.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "database/ScriptRow.h"
#include "scene/Scene.h"

class TDataModule1;
class TSoundSystem;

class TRunContext {
public:
  virtual ~TRunContext() = default;

  /// Shows a message to the player (a modal box in the window).
  virtual void ShowMessage(const std::string& text) = 0;
  /// Shows a message with what caused it beneath (the box's details): a failed row's reason.
  virtual void ShowMessageWithCause(const std::string& text, const std::string& cause) = 0;
  /// Stops the run; the current row stays current.
  virtual void SequenceStop() = 0;
  /// Command 91: runs table `table` from the first row at or after `start` (0: from the top).
  virtual void SwitchScript(const std::string& table, int32_t start) = 0;
  /// Called with every row just before it runs (before TraceRow).
  virtual void RowRunning(const TScriptRow& row) { (void)row; }

  TScene Scene;
  TDataModule1* DataModule1 = nullptr;
  TSoundSystem* Sound = nullptr;
  std::array<int32_t, 101> Flag{};
  bool key_wait = false;
  int32_t Total_Time = 0;
  int32_t CD_Index = 0;
  int32_t& d_time = Scene.d_time; // the scene's layers read the tick length too
  std::string strExecPath;        // the game folder, with trailing separator
  bool bCorvina = false;          // development mode: loose files instead of archives
  std::string table_name = "Script";
  /// The rows run again to stand on a page seen before: what they wrote the first time stays.
  bool bReplaying = false;
  /// Called with every row the interpreter executes (the renderer's --trace).
  std::function<void(const TScriptRow&)> TraceRow;

protected:
  TRunContext(TSoundSystem* sound, std::string execPath, bool corvina)
      : Sound(sound), strExecPath(std::move(execPath)), bCorvina(corvina) {}
  TRunContext(const TRunContext&) = delete;
  TRunContext& operator=(const TRunContext&) = delete;
};
