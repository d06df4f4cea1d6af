#pragma once
// TScriptGrid: a script grid (grdMAIN or grdSUB) with what a writer expects of a spreadsheet —
// arrows, Enter to edit and commit, Esc to cancel, Insert, Ctrl+Delete with a question — its undo
// stack (Ctrl+Z / Ctrl+Y), find in rows (Ctrl+F, F3 / Shift+F3), the pop-up menu PopupGrid with
// the label navigation, and the row under the running loop highlighted. The grid's current row
// is the recordset's current row, as in a data-aware grid: the run starts there.

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

#include "authoring/Console.h"
#include "authoring/RowEdits.h"

class QLineEdit;
class QMenu;
class QTableView;
class QTimer;
class QUndoStack;
class QAction;
class TDataModule1;
class TScriptGridModel;
class TConsoleResultModel;

class TScriptGrid : public QWidget {
  Q_OBJECT
public:
  /// name: the grid's control name ("grdMAIN", "grdSUB"); caption: its label, for screen readers.
  TScriptGrid(TQuery& query, TDataModule1& data, const QString& name, const QString& caption,
              QWidget* parent = nullptr);
  ~TScriptGrid() override;

  TQuery& Query() { return query_; }
  TScriptGridModel& Model() { return *model_; }
  QTableView& View() { return *view_; }
  QUndoStack& UndoStack() { return *undo_; }
  /// Says whether a run goes, for the running row's highlight.
  void SetRunningCheck(std::function<bool()> running);
  /// The question before a deletion; a message box unless a test sets another.
  std::function<bool(const QString&)> confirm;
  /// Shows a message (a refused edit, a database error).
  std::function<void(const QString&)> message;

  /// Re-reads the recordset (after it was reopened) and stands on its current row.
  void Refresh();
  /// Makes the view's current row the recordset's current row.
  void FollowQuery();
  /// Rows another tool has just written (a copy, a row writer): one undoable step.
  void RowsWritten(const std::vector<int64_t>& rowids, const QString& text);
  /// Shows the rows a console statement returned instead of the recordset, read only.
  void ShowResult(TConsoleResult result);
  /// Back to the recordset after ShowResult.
  void ShowQuery();
  bool ShowingResult() const { return result_ != nullptr; }

  // The navigator's buttons and the keys.
  void First();
  void Last();
  /// A new row before the current one, numbered like it, so it stays there when re-read.
  void InsertRow();
  /// Asks, then deletes the current row.
  void DeleteRow();
  void CancelEdit();
  void RefreshRows();
  void FindNext(bool forward);
  void ShowFind();
  void BeforeLabel();
  void AfterLabel();

private:
  void BuildActions();
  void CurrentRowChanged(const QModelIndex& current);
  void Poll();

  TQuery& query_;
  TDataModule1& data_;
  std::unique_ptr<QUndoStack> undo_;
  TScriptGridModel* model_ = nullptr;
  TConsoleResultModel* result_ = nullptr;
  QTableView* view_ = nullptr;
  QWidget* findBar_ = nullptr;
  QLineEdit* findEdit_ = nullptr;
  QMenu* popup_ = nullptr;
  QTimer* poll_ = nullptr;
  bool following_ = false;
};
