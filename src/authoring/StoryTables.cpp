/*
 * Loads the row numbers and labels of the script tables into memory, so that SceneOf and HasRow
 * answer without the database. ReadStoryTables takes the names from ListScriptTables, then reads
 * each table in seq_no order over its own read-only connection. Both lookups rely on that order.
 */
#include "authoring/StoryTables.h"

#include <sqlite3.h>

#include <algorithm>
#include <memory>

#include "authoring/TableNames.h"
#include "database/Database.h"
#include "interpreter/CommandCodes.h"

namespace {
struct CloseDb {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct Finalize {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};

// A NULL cell becomes an empty string, as std::string must not be built from a null pointer.
std::string Text(sqlite3_stmt* s, int column) {
  const auto* text = sqlite3_column_text(s, column);
  return text ? reinterpret_cast<const char*>(text) : "";
}
} // namespace

// With labels at 10 and 50, row 49 belongs to 10, row 50 to 50 and row 5 to none. The result
// points into labels and is valid only while that vector is unchanged.
const TStoryLabel* TStoryTables::SceneOf(const std::string& table, int32_t seq_no) const {
  const TStoryLabel* scene = nullptr;
  for (const TStoryLabel& l : labels)
    if (l.table == table && l.seq_no <= seq_no)
      scene = &l; // labels are in row order within a table
  return scene;
}

bool TStoryTables::HasRow(const std::string& table, int32_t seq_no) const {
  for (const TTableRows& t : rows)
    if (t.table == table)
      return std::binary_search(t.seqs.begin(), t.seqs.end(), seq_no);
  return false;
}

TStoryTables ReadStoryTables(const std::string& path) {
  TStoryTables out;
  const std::vector<std::string> names = ListScriptTables(path);
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  // SQLite usually hands out a handle even when opening fails, so it is owned before rc is tested.
  std::unique_ptr<sqlite3, CloseDb> db(raw);
  if (rc != SQLITE_OK)
    throw EDatabaseError(path + ": " + (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)));
  for (const std::string& name : names) {
    const std::string sql =
        "SELECT seq_no, command, label FROM " + QuoteIdentifier(name) + " ORDER BY seq_no";
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &s, nullptr) != SQLITE_OK)
      continue; // not a script table: no route can run it
    std::unique_ptr<sqlite3_stmt, Finalize> rows(s);
    // The third value is the number of rows in the tables before this one: tables of 3, 5 and 2
    // rows get 0, 3 and 8, and total ends at 10.
    TTableRows table{name, {}, out.total};
    while (sqlite3_step(s) == SQLITE_ROW) {
      const int32_t seq = sqlite3_column_int(s, 0);
      // Rows sharing a number count once; a label on a later one is not recorded.
      if (!table.seqs.empty() && table.seqs.back() == seq)
        continue;
      table.seqs.push_back(seq);
      if (sqlite3_column_int(s, 1) == Code::cmdLabel)
        out.labels.push_back({name, seq, Text(s, 2)});
    }
    out.total += table.seqs.size();
    out.rows.push_back(std::move(table));
  }
  return out;
}
