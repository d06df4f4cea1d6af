#pragma once
// A development window on a throw-away game folder: the Qt main window is the core's host, as in
// the program, and the test reaches its controls by their names.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include "GameFolder.h"
#include "app/MainForm.h"
#include "database/DataModule.h"
#include "ui/MainWindow.h"

/// The core and its Qt window on a game folder, made and released in the program's order.
class TDevWindow {
public:
  explicit TDevWindow(TGameFolder& folder);
  ~TDevWindow();
  TMainWindow& Window() { return *window_; }
  TMainForm& Form() { return *form_; }
  TDataModule1& Data() { return *data_; }
  template <class W> W* Find(const char* name) {
    W* w = window_->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  /// The seq_no of the main query's current row, or -1.
  int64_t CurrentRow();

private:
  std::unique_ptr<TMainWindow> window_;
  std::unique_ptr<TMainForm> form_;
  std::unique_ptr<TDataModule1> data_;
};

/// Answers every message box that opens while it lives, keeping their texts and icons.
class TMessageCatcher {
public:
  TMessageCatcher();
  std::vector<std::string> texts;
  std::vector<QMessageBox::Icon> icons;

private:
  QTimer poll_;
};

/// Runs the event loop until `done` holds or `ms` pass; true when it held.
bool WaitFor(const std::function<bool()>& done, int ms = 5000);

/// Runs the event loop until a precise timer of `intervalMs`, started now, has fired twice. Qt
/// fires timers in the order they fall due, so a timer of that interval that was running
/// already (the window's Timer1) has fired by then too, however loaded the machine: what it
/// would have done after a stop has happened.
void LetRunningTimersFire(int intervalMs);
