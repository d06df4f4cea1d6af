#pragma once
// TCoreLink: how the workbench's panels reach the game core. Handlers run only while a form is
// attached; an error escaping one is shown in a message box and the window goes on, as the old
// toolkit did. After every handler the panels show the core's state again.

#include <exception>
#include <functional>

#include "ui/ErrorReport.h"

class QWidget;
class TMainForm;

class TCoreLink {
public:
  explicit TCoreLink(QWidget* window) : window_(window) {}

  TMainForm* Form() const { return form_; }
  void Attach(TMainForm* form) { form_ = form; }
  /// Called after every handler (the panels refresh from the core).
  std::function<void()> AfterRun;

  template <class Handler> void Run(Handler&& handler) {
    if (!form_)
      return;
    try {
      handler(*form_);
    } catch (const std::exception& e) {
      ShowMessageBox(window_, e.what());
    }
    if (AfterRun && form_)
      AfterRun();
  }

private:
  QWidget* window_;
  TMainForm* form_ = nullptr;
};
