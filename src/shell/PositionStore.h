#pragma once
// Where saved positions live: the side table SavePosition beside SaveLoad, one row per slot,
// which a program that does not know it never reads, so a game file stays what the earlier
// version expects. A row holds a stamp of the SaveLoad row it was saved with; a slot written
// again without a position (by the earlier version) no longer matches it and loads as before.

#include <cstdint>
#include <optional>
#include <string>

#include "shell/Position.h"

class TDatabase;
class TQuery;

/// The stamp of the slot row `slots` stands on: its restart row, table, flags, saving time and
/// picture.
std::string SlotStamp(const TQuery& slots);

/// The checksum of the rows of `table` with seq_no from `low` to `high` (in seq_no order, every
/// column but the read mark TickCount).
uint64_t RowsChecksum(TDatabase& db, const std::string& table, int64_t low, int64_t high);

/// Stores the position of slot `saveNo`, its rows' checksum taken now.
void StorePosition(TDatabase& db, int32_t saveNo, const std::string& stamp, TPosition p);
/// Removes the position of slot `saveNo`, if it has one.
void ForgetPosition(TDatabase& db, int32_t saveNo);

/// A slot's stored position as found: none, one that cannot be read (with why), or one.
struct TStoredPosition {
  std::optional<TPosition> position;
  std::string problem;
};
/// The position stored with slot `saveNo` when its stamp is `stamp`.
TStoredPosition FindPosition(TDatabase& db, int32_t saveNo, const std::string& stamp);
