/*
 * Lists a database's script tables by leaving out what is not one. Both ListScriptTables overloads
 * end in List: one opens the file itself and closes it again, the other borrows the caller's
 * connection. List first collects the names of views, virtual and shadow tables, then walks
 * sqlite_master and skips those, SQLite's own tables and the program's.
 */
#include "authoring/TableNames.h"

#include <sqlite3.h>

#include <memory>
#include <set>
#include <strings.h>

#include "database/Database.h"

namespace {

struct CloseDb {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct Finalize {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};

// Letter case is ignored because SQLite treats table names the same way.
bool IsProgramTable(const std::string& name) {
  for (const char* own : {"command", "effect", "dummy", "SaveLoad", "SavePosition"})
    if (strcasecmp(name.c_str(), own) == 0)
      return true;
  return false;
}

std::string Text(sqlite3_stmt* s, int column) {
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
  return p ? p : "";
}

// `where` names the file in the messages; `schema` is a plain identifier or "main".
std::vector<std::string> List(sqlite3* db, const std::string& schema, const std::string& where) {
  auto prepare = [&](const std::string& sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK)
      throw EDatabaseError(where + ": " + sqlite3_errmsg(db));
    return std::unique_ptr<sqlite3_stmt, Finalize>(s);
  };
  // Internal, virtual and shadow tables are what carried attribute flags in the old engine.
  std::set<std::string> flagged;
  // sqlite_master gives virtual and shadow tables the type 'table' too, so the second query alone
  // could not tell them apart.
  auto kinds = prepare("SELECT name, type FROM pragma_table_list WHERE schema = ?");
  sqlite3_bind_text(kinds.get(), 1, schema.c_str(), -1, SQLITE_TRANSIENT);
  while (sqlite3_step(kinds.get()) == SQLITE_ROW)
    if (Text(kinds.get(), 1) != "table")
      flagged.insert(Text(kinds.get(), 0));
  std::vector<std::string> names;
  // A schema name cannot be bound as a parameter here, so it is pasted into the SQL; hence the
  // demand for a plain identifier.
  auto tables =
      prepare("SELECT name FROM " + schema + ".sqlite_master WHERE type = 'table' ORDER BY rowid");
  int step;
  while ((step = sqlite3_step(tables.get())) == SQLITE_ROW) {
    const std::string name = Text(tables.get(), 0);
    if (strncasecmp(name.c_str(), "sqlite_", 7) == 0 || flagged.count(name) || IsProgramTable(name))
      continue;
    names.push_back(name);
  }
  // The loop also stops on an error; without this test a list cut short would pass for a complete
  // one.
  if (step != SQLITE_DONE)
    throw EDatabaseError(where + ": " + sqlite3_errmsg(db));
  return names;
}

} // namespace

std::vector<std::string> ListScriptTables(const std::string& path) {
  sqlite3* raw = nullptr;
  // Read-only: listing must not change the writer's file (not even its journal mode).
  const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  std::unique_ptr<sqlite3, CloseDb> db(raw);
  // This catches a missing file. SQLite reads the content later, so a file that is not a database
  // fails in List.
  if (rc != SQLITE_OK)
    throw EDatabaseError(path + ": " + (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)));
  sqlite3_busy_timeout(db.get(), kBusyTimeoutMs); // the running game may be writing read marks
  return List(db.get(), "main", path);
}

std::vector<std::string> ListScriptTables(TDatabase& db, const std::string& schema) {
  // Checked because List puts the name into its SQL text.
  if (schema != "main")
    CheckTableName(schema);
  return List(db.Handle(), schema, db.FileName());
}
