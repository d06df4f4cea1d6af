#pragma once
// The undo steps of the script grids: a cell edit, rows inserted (the navigator, a range copy,
// the row writers) and rows deleted. Rows are held by rowid and whole images, so a step still
// finds its row after other rows came and went.

#include <QUndoCommand>

#include <vector>

#include "authoring/RowEdits.h"

class TScriptGridModel;

class TEditCellCommand : public QUndoCommand {
public:
  TEditCellCommand(TScriptGridModel& model, int64_t rowid, int field, TFieldValue before,
                   TFieldValue after);
  void undo() override;
  void redo() override;

private:
  TScriptGridModel& model_;
  int64_t rowid_;
  int field_;
  TFieldValue before_, after_;
};

/// Rows that are in the table once the step is done; undo deletes them, redo writes them again.
class TInsertRowsCommand : public QUndoCommand {
public:
  /// rowids: rows already written (the first redo then does nothing), or empty to write them.
  TInsertRowsCommand(TScriptGridModel& model, std::vector<TRowImage> rows, int recNo,
                     std::vector<int64_t> rowids, const QString& text);
  void undo() override;
  void redo() override;
  const std::vector<int64_t>& RowIds() const { return rowids_; }

private:
  TScriptGridModel& model_;
  std::vector<TRowImage> rows_;
  int recNo_;
  std::vector<int64_t> rowids_;
};

/// Rows that are gone once the step is done; undo writes them back where they stood.
class TDeleteRowsCommand : public QUndoCommand {
public:
  TDeleteRowsCommand(TScriptGridModel& model, std::vector<int64_t> rowids);
  void undo() override;
  void redo() override;

private:
  TScriptGridModel& model_;
  std::vector<int64_t> rowids_;
  std::vector<TRowImage> rows_; // what the last redo deleted, with where and which row it was
  std::vector<int> recNos_;
  std::vector<int64_t> deleted_;
};
