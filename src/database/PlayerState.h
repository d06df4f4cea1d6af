#pragma once
// Carrying a player's state from the copy of one version of a game into a fresh copy of the next:
// the save slots, quick save and gallery rows of SaveLoad with their saved positions, and the
// read marks (TickCount ≥ 0) of every script table, matched by seq_no. Everything else comes
// from the new version.

#include <string>

/// Writes the state held in `oldCopy` into `newCopy` in one transaction; throws EDatabaseError
/// and leaves `newCopy` as it was when anything fails. `oldCopy` is only read.
void CarryPlayerState(const std::string& oldCopy, const std::string& newCopy);
