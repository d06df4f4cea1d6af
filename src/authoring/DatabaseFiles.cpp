#include "authoring/DatabaseFiles.h"

#include <sqlite3.h>

#include <filesystem>

#include "base/Saying.h"
#include "database/Database.h"
#include "database/Query.h"

namespace {

bool Attached(TDatabase& db, const std::string& schema) {
  sqlite3_stmt* s = db.Prepare("SELECT 1 FROM pragma_database_list WHERE name = ?");
  sqlite3_bind_text(s, 1, schema.c_str(), -1, SQLITE_TRANSIENT);
  const bool found = sqlite3_step(s) == SQLITE_ROW;
  sqlite3_reset(s);
  return found;
}

void Step(TDatabase& db, sqlite3_stmt* s, const std::string& what) {
  const int rc = sqlite3_step(s);
  sqlite3_reset(s);
  if (rc != SQLITE_DONE && rc != SQLITE_ROW)
    db.Fail(what);
}

void Attach(TDatabase& db, const std::string& schema, const std::string& path) {
  // ATTACH would make a new, empty file of a name that is not there.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec))
    throw EDatabaseError(Say("Quillet", "%1: ファイルが見つかりません").arg(path));
  sqlite3_stmt* s = db.Prepare("ATTACH DATABASE ? AS " + schema);
  sqlite3_bind_text(s, 1, path.c_str(), -1, SQLITE_TRANSIENT);
  Step(db, s, path);
  // SQLite reads the file only when first asked; ask now, so a file that is no database is
  // refused here rather than by every later statement.
  try {
    Step(db, db.Prepare("SELECT count(*) FROM " + schema + ".sqlite_master"), path);
  } catch (const EDatabaseError&) {
    db.Exec("DETACH DATABASE " + schema);
    throw;
  }
}

} // namespace

void ConnectQueryToFile(TDatabase& db, TQuery& query, const std::string& schema,
                        const std::string& path, const std::function<void()>& reopen) {
  CheckTableName(schema);
  query.Close();
  query.Schema.clear();
  db.CommitDeferred(); // attaching is refused inside a transaction
  if (Attached(db, schema))
    db.Exec("DETACH DATABASE " + schema);
  Attach(db, schema, path);
  query.Schema = schema;
  reopen();
}
