/*
 * Runs typed SQL statement by statement inside one savepoint, so that the first error undoes what
 * came before it. Run prepares each statement under a TAuthorizer, Collect steps it, and a result
 * set replaces the one found earlier in the text. result_ changes only after the savepoint is
 * released.
 */
#include "authoring/Console.h"

#include <sqlite3.h>

#include "database/Database.h"

namespace {
// Transaction control inside the writer's text would end the savepoint that makes a failure
// harmless, so the console refuses it.
int Authorize(void*, int action, const char*, const char*, const char*, const char*) {
  return action == SQLITE_TRANSACTION || action == SQLITE_SAVEPOINT ? SQLITE_DENY : SQLITE_OK;
}

class TAuthorizer {
public:
  explicit TAuthorizer(sqlite3* db) : db_(db) { sqlite3_set_authorizer(db_, Authorize, nullptr); }
  ~TAuthorizer() { sqlite3_set_authorizer(db_, nullptr, nullptr); }
  TAuthorizer(const TAuthorizer&) = delete;
  TAuthorizer& operator=(const TAuthorizer&) = delete;

private:
  sqlite3* db_;
};

// Steps one prepared statement to its end, collecting its rows when it has columns.
bool Collect(sqlite3_stmt* stmt, TConsoleResult& result) {
  const int n = sqlite3_column_count(stmt);
  TConsoleResult rows;
  for (int i = 0; i < n; ++i)
    rows.columns.emplace_back(sqlite3_column_name(stmt, i));
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    auto& row = rows.rows.emplace_back();
    auto& nulls = rows.isNull.emplace_back();
    for (int i = 0; i < n; ++i) {
      // The text is asked for before its byte count, so that the count is that of the UTF-8 form.
      const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
      nulls.push_back(sqlite3_column_type(stmt, i) == SQLITE_NULL);
      row.emplace_back(p ? p : "", static_cast<size_t>(sqlite3_column_bytes(stmt, i)));
    }
  }
  if (rc != SQLITE_DONE)
    return false;
  if (n > 0)
    result = std::move(rows);
  return true;
}
} // namespace

void TConsole::Run(const std::string& text) {
  sqlite3* h = db_.Handle();
  TConsoleResult result;
  std::string error;
  db_.Exec("SAVEPOINT console");
  {
    // The authorizer must be gone before the code below this block, since it would refuse the
    // console's own ROLLBACK TO and RELEASE too.
    TAuthorizer guard(h);
    const char* rest = text.c_str();
    while (error.empty() && *rest) {
      sqlite3_stmt* stmt = nullptr;
      const char* tail = nullptr;
      if (sqlite3_prepare_v2(h, rest, -1, &stmt, &tail) != SQLITE_OK)
        error = sqlite3_errmsg(h);
      else if (stmt && !Collect(stmt, result))
        error = sqlite3_errmsg(h);
      sqlite3_finalize(stmt);
      // A text of only blanks or comments prepares to no statement, yet the tail still moves on;
      // without a new tail the loop ends.
      rest = tail && tail != rest ? tail : rest + std::char_traits<char>::length(rest);
    }
  }
  if (!error.empty()) {
    // ROLLBACK TO undoes the changes but leaves the savepoint open; RELEASE then closes it.
    db_.Exec("ROLLBACK TO console");
    db_.Exec("RELEASE console");
    throw EDatabaseError(error);
  }
  db_.Exec("RELEASE console");
  result_ = std::move(result);
}
