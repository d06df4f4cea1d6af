#pragma once
// Message boxes of the Qt skin, and the guard around the dialogs' event handlers: Qt cannot carry
// an exception through its event loop, so an error escaping a handler is shown here and the
// dialog goes on, as the old toolkit's modal loop did.

#include <exception>
#include <string_view>

class QWidget;

/// A modal box with the program's name as its title; a cause, when given, is its details.
void ShowMessageBox(QWidget* parent, std::string_view text, std::string_view cause = {});

/// Runs a dialog's event handler, showing any error that escapes it.
template <class Handler> void Guarded(QWidget* parent, Handler&& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    ShowMessageBox(parent, e.what());
  }
}
