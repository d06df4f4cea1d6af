#pragma once
// Row edits by table row (rowid) rather than by position, so that an edit can be undone and
// redone after other rows came and went: read a row whole, write it back as a new row, delete
// it, or change one cell — each through the recordset's Edit/Post like every other write.

#include <cstdint>
#include <vector>

#include "database/Query.h"

using TRowImage = std::vector<TFieldValue>;

/// Every field of the row at recNo.
TRowImage CaptureRow(const TQuery& q, int recNo);
/// Inserts the values as a new row before recNo (NULL fields left unset); returns its rowid.
int64_t RestoreRow(TQuery& q, const TRowImage& row, int recNo);
/// Deletes the row with that rowid; false when the snapshot no longer has it.
bool DeleteRowId(TQuery& q, int64_t rowid);
/// Sets one cell of the row with that rowid and posts it; false when the row is gone.
bool WriteCell(TQuery& q, int64_t rowid, int field, const TFieldValue& value);
