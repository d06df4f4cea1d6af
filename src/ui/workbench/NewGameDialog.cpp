/*
 * Asks for a new game's folder, starting beside the current game with an unused name filled in,
 * and creates the game there. MakeNewGame runs the dialog modally and returns the created folder,
 * or nothing.
 */
#include "ui/workbench/NewGameDialog.h"

#include <filesystem>
#include <stdexcept>

#include "authoring/NewGame.h"
#include "ui/ErrorReport.h"
#include "ui/FileDialogs.h"

namespace fs = std::filesystem;

namespace {
// Where the current game lies: new games go beside it.
QString FolderAbove(const std::string& gameFolder) {
  fs::path p = fs::path(gameFolder).lexically_normal();
  // A trailing separator leaves an empty file name, so it is dropped first: "/games/a/" becomes
  // "/games/a", and both spellings give "/games".
  if (!p.has_filename())
    p = p.parent_path();
  return QString::fromStdString(p.parent_path().string());
}

// A name no entry of `folder` has yet: "base", then "base 2", "base 3" …
QString FreeName(const QString& folder, const QString& base) {
  QString name = base;
  // With "base" and "base 2" present, n = 2 and n = 3 step the name on to "base 3", which ends the
  // loop.
  for (int n = 2; n < 100 && fs::exists(fs::path((folder + u'/' + name).toStdString())); ++n)
    name = base + u' ' + QString::number(n);
  return name;
}
} // namespace

TNewGameDialog::TNewGameDialog(QWidget* parent, const std::string& gameFolder)
    : QFileDialog(parent, tr("新しいゲームのフォルダ"), FolderAbove(gameFolder)) {
  setObjectName(QStringLiteral("NewGameDialog"));
  AskForNewFolder(*this);
  setLabelText(QFileDialog::Accept, tr("作成"));
  selectFile(FreeName(directory().absolutePath(), tr("新しいゲーム")));
}

std::optional<QString> TNewGameDialog::MakeNewGame(QWidget* parent, const std::string& gameFolder) {
  TNewGameDialog dialog(parent, gameFolder);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return std::nullopt;
  try {
    const TNewGame game = CreateNewGame(dialog.selectedFiles().front().toStdString());
    return QString::fromStdString(game.folder.string());
  } catch (const std::exception& e) {
    // The caller gets the same empty result as for a cancel, so the failure is reported here.
    ShowMessageBox(parent, e.what());
    return std::nullopt;
  }
}
