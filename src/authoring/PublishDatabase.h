#pragma once
// The published game's database: a copy of the writer's made through SQLite itself, as a player
// gets it on a first start (no read marks, every save slot and gallery picture erased), with the
// rows naming the archives the publisher packed.

#include <string>
#include <vector>

#include "authoring/PublishPlan.h"

class TDatabase;

/// Copies the database `source` into the new file `target` with VACUUM INTO, on a connection of
/// its own that only reads. The source is never opened otherwise: a program that holds it open
/// in this process would lose its locks. Throws EDatabaseError.
void CopyDatabase(const std::string& source, const std::string& target);

/// Clears every read mark, erases save slots 1–24 and gallery rows 100–126 as a fresh file has
/// them (adding the ones missing) and removes the quick save slot.
void ResetPlayerState(TDatabase& db);

/// Writes the plan's row changes, in one transaction.
void ApplyRowChanges(TDatabase& db, const std::vector<TRowChange>& changes);
