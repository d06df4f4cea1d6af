#pragma once
// TNewGameDialog: the File menu's "新しいゲーム…". It asks for the folder of a new game (one that
// does not exist yet, beside the game open now), makes the game there, and hands the folder on
// for the program to open in place of this one.

#include <optional>
#include <string>

#include <QFileDialog>

class TNewGameDialog : public QFileDialog {
  Q_OBJECT
public:
  /// The dialog opens on the folder that holds `gameFolder`, the game open now.
  TNewGameDialog(QWidget* parent, const std::string& gameFolder);

  /// Asks, then makes the game: the new game's folder, or nothing when the writer cancelled or
  /// the game could not be made (the reason shown in a message box).
  static std::optional<QString> MakeNewGame(QWidget* parent, const std::string& gameFolder);
};
