/*
 * Turns grid changes into undo steps that write through the model's immediate calls: WriteCellNow,
 * DeleteRowNow and RestoreRowNow. QUndoStack runs redo as soon as a step is pushed, so each redo
 * must cope with being the first run as well as a repeat. Steps keep the rowids they first met,
 * and Resolve maps such a rowid to the row's present one before a lookup.
 */
#include "ui/workbench/GridUndo.h"

#include <QCoreApplication>

#include "ui/workbench/ScriptGridModel.h"

TEditCellCommand::TEditCellCommand(TScriptGridModel& model, int64_t rowid, int field,
                                   TFieldValue before, TFieldValue after)
    : model_(model), rowid_(rowid), field_(field), before_(std::move(before)),
      after_(std::move(after)) {
  setText(QCoreApplication::translate("TEditCellCommand", "セルの編集"));
}

void TEditCellCommand::undo() { model_.WriteCellNow(rowid_, field_, before_); }
void TEditCellCommand::redo() { model_.WriteCellNow(rowid_, field_, after_); }

TInsertRowsCommand::TInsertRowsCommand(TScriptGridModel& model, std::vector<TRowImage> rows,
                                       int recNo, std::vector<int64_t> rowids, const QString& text)
    : model_(model), rows_(std::move(rows)), recNo_(recNo), rowids_(std::move(rowids)) {
  setText(text);
}

void TInsertRowsCommand::undo() {
  for (auto it = rowids_.rbegin(); it != rowids_.rend(); ++it)
    model_.DeleteRowNow(*it);
}

// Rows go in at consecutive places: with recNo_ 5 and three rows they land at 5, 6 and 7.
// Non-empty rowids_ must match rows_ one to one, since both are read with the same index.
void TInsertRowsCommand::redo() {
  if (!rowids_.empty() && model_.Query().RecNoOfRowId(model_.Resolve(rowids_.front())) >= 0)
    return; // written already, by the action that made this step
  // A fresh step passes 0 and remembers the rowids it gets; a repeat passes the old ones, so later
  // steps naming them still find their rows.
  const bool fresh = rowids_.empty();
  int recNo = recNo_;
  for (size_t i = 0; i < rows_.size(); ++i) {
    const int64_t rowid = model_.RestoreRowNow(rows_[i], recNo++, fresh ? 0 : rowids_[i]);
    if (fresh)
      rowids_.push_back(rowid);
  }
}

TDeleteRowsCommand::TDeleteRowsCommand(TScriptGridModel& model, std::vector<int64_t> rowids)
    : model_(model), rowids_(std::move(rowids)) {
  setText(QCoreApplication::translate("TDeleteRowsCommand", "行の削除"));
}

// Records are rebuilt on each run, because places and contents may differ from the last time. A
// rowid that is no longer found is skipped, so undo won't bring it back.
void TDeleteRowsCommand::redo() {
  rows_.clear();
  recNos_.clear();
  deleted_.clear();
  TQuery& q = model_.Query();
  for (int64_t rowid : rowids_) {
    const int recNo = q.RecNoOfRowId(model_.Resolve(rowid));
    if (recNo < 0)
      continue;
    // The image must be taken before the delete, while the row can still be read.
    rows_.push_back(CaptureRow(q, recNo));
    recNos_.push_back(recNo);
    deleted_.push_back(rowid);
    model_.DeleteRowNow(rowid);
  }
}

void TDeleteRowsCommand::undo() {
  // Back in reverse order, each where it stood, standing in for its old rowid.
  for (size_t i = rows_.size(); i-- > 0;)
    model_.RestoreRowNow(rows_[i], recNos_[i], deleted_[i]);
}
