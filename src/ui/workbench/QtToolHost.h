#pragma once
// TQtToolHost: the tools' host in the window — message boxes through the game host, information
// boxes, a yes/no
// box, waits that keep handling events, and the Reload and tab switches the window provides.

#include <functional>

#include "authoring/ToolHost.h"

class QWidget;
class THost;

class TQtToolHost : public TToolHost {
public:
  TQtToolHost(THost& host, QWidget* parent) : host_(host), parent_(parent) {}

  void Message(const std::string& text) override;
  void Inform(const std::string& text) override;
  bool Confirm(const std::string& question) override;
  void Wait(uint32_t ms) override;
  void ReloadTable(const std::string& name) override;
  void ShowGridTab(bool sub) override;
  void StopRun() override;

  /// The run controls' Reload (cmbTable := name, then reopen); set by the window.
  std::function<void(const std::string&)> reload;
  std::function<void(bool sub)> showTab;
  std::function<void()> stopRun;
  /// The question box; a test may answer instead.
  std::function<bool(const std::string&)> confirm;

private:
  THost& host_;
  QWidget* parent_;
};
