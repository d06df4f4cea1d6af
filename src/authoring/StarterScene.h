#pragma once
// The starter scene of a new game: a few script rows that show every basic idiom once — a
// background faded in, a text window, a page of text waiting for a click, a choice of two that
// holds the story until it is taken, and two branches that end cleanly — for the writer to
// play at once and then rewrite.

#include <span>
#include <string>

#include "database/ScriptRow.h"

class TDatabase;

/// The starter scene's rows in seq_no order (columns a row leaves at 0 or empty stay NULL).
std::span<const TScriptRow> StarterScene();

/// Writes the rows into `table` of `db` (an existing script table), in one transaction.
void WriteStarterScene(TDatabase& db, const std::string& table = "Script");
