#pragma once
// TWebMenu: what the desktop's window, menus and dialogs do, for the page: the play keys, the
// wheel and the right click, and the HTML menu's commands (save and load with their slots, the
// quick slot, the backlog, settings, skipping, restarts, full screen). Commands that must not
// run in the middle of a loop pass wait until the loop allows them, as the dialogs do.

#include <string>

class TWebHost;
class TMainForm;
class TSaveLoad;
struct TWebEvent;
enum class TButtonAction;

class TWebMenu {
public:
  explicit TWebMenu(TWebHost& host) : host_(host) {}

  void Input(const TWebEvent& e);
  /// One command of the page: a name and its arguments, "save 3 a comment".
  void Command(const std::string& line);
  /// Carries out a command kept until the loop allowed it.
  void RunPending();

private:
  TMainForm& Form();
  TSaveLoad SaveLoad();
  void Key(int key, bool down, bool repeat);
  void Wheel(int eighths);
  void Button(TButtonAction action);
  void ScreenClicked();
  void Advance();
  bool Forwards();
  /// False when the command had to wait; it is kept and runs later.
  bool Run(const std::string& name, const std::string& args);
  void SendSlots(const std::string& mode);
  void SendBacklog();
  void SendSettings();
  void SendState();
  void ApplySettings(const std::string& assignments);
  void Note(const std::string& what);

  TWebHost& host_;
  std::string pending_; // a command waiting for the loop
  int wheelRest_ = 0;
};
