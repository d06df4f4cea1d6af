#pragma once
// Message boxes of the Qt skin, and the guard around the dialogs' event handlers: Qt cannot carry
// an exception through its event loop, so an error escaping a handler is shown here and the
// dialog goes on, as the old toolkit's modal loop did.

#include <exception>
#include <string_view>

#include <QString>

class QWidget;

/// The title of every box: the game's name once a game is open (see TMainWindow::Attach).
QString MessageBoxTitle();

/// A modal warning box: something went wrong or was refused; a cause, when given, is its details.
void ShowMessageBox(QWidget* parent, std::string_view text, std::string_view cause = {});
/// A modal information box: a step the user asked for is done.
void ShowInformationBox(QWidget* parent, std::string_view text);

/// Runs a dialog's event handler, showing any error that escapes it.
template <class Handler> void Guarded(QWidget* parent, Handler&& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    ShowMessageBox(parent, e.what());
  }
}
