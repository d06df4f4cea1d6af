#include "database/PlayerState.h"

#include <algorithm>
#include <strings.h>

#include "database/Database.h"

namespace {

// Column names compare without regard to case, as SQLite's do.
bool Has(const std::vector<std::string>& columns, const char* name) {
  return std::any_of(columns.begin(), columns.end(),
                     [&](const std::string& c) { return strcasecmp(c.c_str(), name) == 0; });
}

std::vector<std::string> Tables(TDatabase& db, const char* schema) {
  sqlite3_stmt* stmt =
      db.Prepare(std::string("SELECT name FROM ") + schema +
                 ".sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
  std::vector<std::string> names;
  while (sqlite3_step(stmt) == SQLITE_ROW)
    names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
  sqlite3_reset(stmt);
  return names;
}

// The slots the player saved replace the new version's rows of the same number; columns the
// old copy gained (the save dates) are added to the new one first.
void CarrySaveSlots(TDatabase& db) {
  const auto from = db.TableColumns("SaveLoad", "old");
  auto to = db.TableColumns("SaveLoad");
  if (from.empty() || to.empty() || !Has(from, "SaveNo") || !Has(to, "SaveNo"))
    return;
  std::string columns;
  for (const std::string& c : from) {
    if (!Has(to, c.c_str()))
      db.Exec("ALTER TABLE main.SaveLoad ADD COLUMN " + QuoteIdentifier(c));
    columns += (columns.empty() ? "" : ", ") + QuoteIdentifier(c);
  }
  db.Exec("DELETE FROM main.SaveLoad WHERE SaveNo IN (SELECT SaveNo FROM old.SaveLoad)");
  db.Exec("INSERT INTO main.SaveLoad (" + columns + ") SELECT " + columns + " FROM old.SaveLoad");
}

// Tables of the player's own that the game's file does not have (the saved positions) go over
// whole, made as the old copy made them.
void CarryOwnTable(TDatabase& db, const char* table) {
  if (db.TableColumns(table, "old").empty())
    return;
  if (db.TableColumns(table, "main").empty()) {
    sqlite3_stmt* stmt = db.Prepare(
        "SELECT sql FROM old.sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE");
    sqlite3_bind_text(stmt, 1, table, -1, SQLITE_STATIC);
    std::string sql;
    if (sqlite3_step(stmt) == SQLITE_ROW)
      sql = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_reset(stmt);
    db.Exec(sql);
  }
  const std::string t = QuoteIdentifier(table);
  db.Exec("INSERT OR REPLACE INTO main." + t + " SELECT * FROM old." + t);
}

// A row the player has read stays read when the new version still has a row of that seq_no.
void CarryReadMarks(TDatabase& db, const std::string& table) {
  const auto from = db.TableColumns(table, "old");
  const auto to = db.TableColumns(table);
  for (const auto* columns : {&from, &to})
    if (!Has(*columns, "seq_no") || !Has(*columns, "TickCount"))
      return;
  const std::string t = QuoteIdentifier(table);
  const std::string read =
      "FROM old." + t + " o WHERE o.seq_no = main." + t + ".seq_no AND o.TickCount >= 0";
  db.Exec("UPDATE main." + t + " SET TickCount = (SELECT MAX(o.TickCount) " + read +
          ") WHERE EXISTS (SELECT 1 " + read + ")");
}

} // namespace

void CarryPlayerState(const std::string& oldCopy, const std::string& newCopy) {
  TDatabase db(newCopy);
  sqlite3_stmt* attach = db.Prepare("ATTACH DATABASE ?1 AS old");
  sqlite3_bind_text(attach, 1, oldCopy.c_str(), -1, SQLITE_TRANSIENT);
  if (sqlite3_step(attach) != SQLITE_DONE)
    db.Fail(oldCopy);
  sqlite3_reset(attach);
  db.Exec("BEGIN");
  try {
    CarrySaveSlots(db);
    CarryOwnTable(db, "SavePosition");
    const auto old = Tables(db, "old");
    for (const std::string& table : Tables(db, "main"))
      if (table != "SaveLoad" && table != "SavePosition" &&
          std::find(old.begin(), old.end(), table) != old.end())
        CarryReadMarks(db, table);
    db.Exec("COMMIT");
  } catch (const EDatabaseError&) {
    sqlite3_exec(db.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}
