#pragma once
// TToolHost: what the workbench's tools ask of the window around them — message and information
// boxes, a yes/no
// question, the fixed waits (through the host, so the window keeps painting), and the run
// controls' Reload of the main query on a table.

#include <cstdint>
#include <string>

class TToolHost {
public:
  virtual ~TToolHost() = default;
  /// Modal message box: something went wrong or was refused.
  virtual void Message(const std::string& text) = 0;
  /// Modal information box: a step is done, nothing is wrong.
  virtual void Inform(const std::string& text) = 0;
  /// Modal yes/no question; true for yes.
  virtual bool Confirm(const std::string& question) = 0;
  /// Waits while window events go on being handled.
  virtual void Wait(uint32_t ms) = 0;
  /// Puts name into cmbTable and reloads the main query on it (the run controls' Reload).
  virtual void ReloadTable(const std::string& name) = 0;
  /// Stops a run before a tool changes the tables under it.
  virtual void StopRun() = 0;
  /// Brings the main grid's tab ("実行/コピー先") or the sub grid's ("サブ/コピー元") to the front.
  virtual void ShowGridTab(bool sub) = 0;
};
