/*
 * Captures, restores, deletes and changes rows through the recordset. DeleteRowId and WriteCell
 * look the rowid up at each call, because positions shift as rows come and go. A failed write is
 * cancelled before the exception goes on, so no half-made insert or edit stays open.
 */
#include "authoring/RowEdits.h"

TRowImage CaptureRow(const TQuery& q, int recNo) {
  TRowImage row;
  for (int f = 0; f < static_cast<int>(q.FieldNames().size()); ++f)
    row.push_back(q.ValueAt(recNo, f));
  return row;
}

int64_t RestoreRow(TQuery& q, const TRowImage& row, int recNo) {
  q.MoveTo(recNo);
  q.Insert();
  try {
    // Index f is field f, so the image must come from a recordset with the same columns in the
    // same order.
    for (int f = 0; f < static_cast<int>(row.size()); ++f)
      if (!std::holds_alternative<std::monostate>(row[f]))
        q.SetField(f, row[f]);
    q.Post();
  } catch (...) {
    q.Cancel();
    throw;
  }
  return q.RowIdAt(q.RecNo());
}

bool DeleteRowId(TQuery& q, int64_t rowid) {
  const int recNo = q.RecNoOfRowId(rowid);
  if (recNo < 0)
    return false;
  q.MoveTo(recNo);
  q.Delete();
  return true;
}

bool WriteCell(TQuery& q, int64_t rowid, int field, const TFieldValue& value) {
  const int recNo = q.RecNoOfRowId(rowid);
  if (recNo < 0)
    return false;
  q.MoveTo(recNo);
  q.Edit();
  try {
    q.SetField(field, value);
    q.Post();
  } catch (...) {
    q.Cancel();
    throw;
  }
  return true;
}
