/*
 * Makes the published database out of the writer's: SQLite writes a fresh copy, the traces of play
 * are blanked in it, and chosen rows get new label and text_exec values. The two editing steps
 * each run in one transaction on the caller's connection, and roll back and rethrow on a database
 * error. Rows are addressed by rowid, which VACUUM may renumber in tables without an INTEGER
 * PRIMARY KEY, so rowids must be read from the copy, not from the source.
 */
#include "authoring/PublishDatabase.h"

#include <strings.h>

#include <algorithm>

#include "database/Database.h"
#include "shell/SaveLoad.h"

namespace {

// Ignores ASCII case, as SQLite does with column names.
bool HasColumn(const std::vector<std::string>& columns, const char* name) {
  return std::any_of(columns.begin(), columns.end(),
                     [&](const std::string& c) { return strcasecmp(c.c_str(), name) == 0; });
}

std::vector<std::string> Tables(TDatabase& db) {
  std::vector<std::string> tables;
  // The underscore is a wildcard in LIKE, hence the escape; names starting with sqlite_ are
  // SQLite's own tables.
  sqlite3_stmt* st = db.Prepare("SELECT name FROM sqlite_master WHERE type = 'table' AND name "
                                "NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
  while (sqlite3_step(st) == SQLITE_ROW)
    tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
  sqlite3_reset(st);
  return tables;
}

void Run(sqlite3_stmt* st, TDatabase& db) {
  if (sqlite3_step(st) != SQLITE_DONE)
    db.Fail();
  sqlite3_reset(st);
}

// Every column but SaveNo empty, then the three values an erased slot holds; the writer's own
// saved positions go with them.
void EraseSlots(TDatabase& db) {
  db.Exec("DROP TABLE IF EXISTS SavePosition");
  const std::vector<std::string> columns = db.TableColumns("SaveLoad");
  // Without a SaveNo column no slot can be addressed, so only SavePosition goes.
  if (!HasColumn(columns, "SaveNo"))
    return;
  // With the ranges 1–24 and 100–126, the numbers between them and above them are left alone by
  // the updates below.
  const std::string slots =
      "(SaveNo BETWEEN 1 AND " + std::to_string(TSaveLoad::kSlots) + " OR SaveNo BETWEEN " +
      std::to_string(TSaveLoad::kGalleryFirst) + " AND " +
      std::to_string(TSaveLoad::kGalleryFirst + TSaveLoad::kGalleryRows - 1) + ")";
  db.Exec("DELETE FROM SaveLoad WHERE SaveNo = " + std::to_string(TSaveLoad::kQuickSaveNo));
  std::string set;
  // For columns SaveNo, seq_no and memo this builds a list setting seq_no and memo to NULL, with
  // the names quoted.
  for (const std::string& c : columns)
    if (strcasecmp(c.c_str(), "SaveNo") != 0)
      set += (set.empty() ? "" : ", ") + QuoteIdentifier(c) + " = NULL";
  if (!set.empty())
    db.Exec("UPDATE SaveLoad SET " + set + " WHERE " + slots);
  // Counts from 1 to 126, keeps 1–24 and 100–126, and inserts those that have no row. The IS NOT
  // NULL filter matters: a single NULL in the list would make NOT IN true for no number, and
  // nothing would be added.
  db.Exec("WITH RECURSIVE n(v) AS (SELECT 1 UNION ALL SELECT v + 1 FROM n WHERE v < " +
          std::to_string(TSaveLoad::kGalleryFirst + TSaveLoad::kGalleryRows - 1) +
          ") INSERT INTO SaveLoad (SaveNo) SELECT v FROM n WHERE (v <= " +
          std::to_string(TSaveLoad::kSlots) +
          " OR v >= " + std::to_string(TSaveLoad::kGalleryFirst) +
          ") AND v NOT IN (SELECT SaveNo FROM SaveLoad WHERE SaveNo IS NOT NULL)");
  // Runs after the insert so that the added rows get these values too.
  for (const auto& [column, value] :
       {std::pair{"seq_no", "'0'"}, {"ScriptName", "'script'"}, {"memo", "' '"}})
    if (HasColumn(columns, column))
      db.Exec(std::string("UPDATE SaveLoad SET ") + column + " = " + value + " WHERE " + slots);
}

} // namespace

void CopyDatabase(const std::string& source, const std::string& target) {
  sqlite3* db = nullptr;
  // Read-write although it only reads: closing the last connection to a file in WAL mode then
  // removes the journal files, where a read-only one would leave them in the writer's folder.
  int rc = sqlite3_open_v2(source.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_busy_timeout(db, kBusyTimeoutMs); // the writer's program may be writing read marks
    sqlite3_stmt* st = nullptr;
    // VACUUM INTO fails if the target already exists and is not empty. Binding the path spares it
    // any quoting.
    rc = sqlite3_prepare_v2(db, "VACUUM INTO ?1", -1, &st, nullptr);
    if (rc == SQLITE_OK) {
      sqlite3_bind_text(st, 1, target.c_str(), -1, SQLITE_TRANSIENT);
      rc = sqlite3_step(st) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(db);
    }
    // Finalized before the close, since sqlite3_close refuses a connection with open statements; a
    // null statement is harmless.
    sqlite3_finalize(st);
  }
  // Taken before the close, while the handle still holds the text. A failed open usually leaves a
  // handle as well, and it must be closed too.
  const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  sqlite3_close(db);
  if (rc != SQLITE_OK)
    throw EDatabaseError(source + ": " + message, rc, source);
}

void ResetPlayerState(TDatabase& db) {
  db.Exec("BEGIN");
  try {
    // Any table with a TickCount column is reset, whatever its name.
    for (const std::string& table : Tables(db))
      if (HasColumn(db.TableColumns(table), "TickCount"))
        db.Exec("UPDATE " + QuoteIdentifier(table) + " SET TickCount = -1");
    EraseSlots(db);
    db.Exec("COMMIT");
  } catch (const EDatabaseError&) {
    // Called directly so that a failing rollback is ignored and the first error is the one
    // rethrown.
    sqlite3_exec(db.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void ApplyRowChanges(TDatabase& db, const std::vector<TRowChange>& changes) {
  db.Exec("BEGIN");
  try {
    for (const TRowChange& c : changes)
      for (const auto& [column, value] :
           {std::pair{"label", &c.label}, {"text_exec", &c.text_exec}})
        if (*value) {
          sqlite3_stmt* st = db.Prepare("UPDATE " + QuoteIdentifier(c.table) + " SET " + column +
                                        " = ?1 WHERE rowid = ?2");
          sqlite3_bind_text(st, 1, (*value)->c_str(), -1, SQLITE_TRANSIENT);
          sqlite3_bind_int64(st, 2, c.rowid);
          Run(st, db);
        }
    db.Exec("COMMIT");
  } catch (const EDatabaseError&) {
    sqlite3_exec(db.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}
