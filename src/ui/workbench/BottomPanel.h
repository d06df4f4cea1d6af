#pragma once
// TBottomPanel: the panel under the game screen — the grid button and the bottom page with the
// main grid's tab "実行/コピー先", the sub grid's tab "サブ/コピー元" and the loaded pictures
// "読込済画像ファイル" (lvwImageFile). Until the grids land, their areas hold a notice, and
// the main one marks the row the run is on.

#include <QWidget>

#include <optional>
#include <vector>

#include "authoring/LayerRows.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class TScene;

class TBottomPanel : public QWidget {
  Q_OBJECT
public:
  explicit TBottomPanel(QWidget* parent = nullptr);
  /// Shows the row the run is on in the main grid's area (nothing: no current row).
  void MarkRunRow(std::optional<qint64> seq_no, bool running);
  /// Lists the loaded pictures again when they changed.
  void FollowImages(const TScene& scene);
  /// The main grid's tab shows (after a reload).
  void ShowMainGrid();

  QPushButton* btnGridOpen;
  QTabWidget* BottomPage;
  QWidget* grdMAINArea; // the main grid goes here
  QWidget* grdSUBArea;  // the sub grid goes here
  QListWidget* lvwImageFile;
  QLabel* lblRunRow;

private:
  std::vector<TImageFileRow> shownImages_;
};
