#include "database/Database.h"

#include <cctype>

#include "database/Schema.h"

bool IsPlainIdentifier(std::string_view name) {
  if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0])))
    return false;
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_'))
      return false;
  return true;
}

void CheckTableName(std::string_view name) {
  if (!IsPlainIdentifier(name))
    throw EDatabaseError("テーブル名 '" + std::string(name) +
                         "' は使えません (英数字と _ だけの名前にしてください)");
}

TDatabase::TDatabase(const std::string& fileName) {
  const int rc =
      sqlite3_open_v2(fileName.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    const std::string msg = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    sqlite3_close(db_);
    db_ = nullptr;
    throw EDatabaseError(fileName + ": " + msg);
  }
  sqlite3_busy_timeout(db_, 2000);
  Exec("PRAGMA journal_mode = WAL");
  Exec("PRAGMA synchronous = NORMAL");
}

std::unique_ptr<TDatabase> TDatabase::CreateNew(const std::string& fileName) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(fileName.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    const std::string msg = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    throw EDatabaseError(fileName + ": " + msg);
  }
  sqlite3_close(db);
  auto result = std::make_unique<TDatabase>(fileName);
  result->Exec(SchemaSql());
  return result;
}

TDatabase::~TDatabase() {
  try {
    CommitDeferred();
  } catch (...) {
    // Closing must not throw; an unfinished batch is lost, the file stays consistent.
  }
  for (auto& [sql, stmt] : statements_)
    sqlite3_finalize(stmt);
  sqlite3_close(db_);
}

void TDatabase::Fail(const std::string& what) const {
  throw EDatabaseError(what + ": " + sqlite3_errmsg(db_));
}

void TDatabase::Exec(const std::string& sql) {
  char* err = nullptr;
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
    const std::string msg = err ? err : "error";
    sqlite3_free(err);
    throw EDatabaseError(msg);
  }
}

sqlite3_stmt* TDatabase::Prepare(const std::string& sql) {
  auto it = statements_.find(sql);
  if (it != statements_.end()) {
    sqlite3_reset(it->second);
    sqlite3_clear_bindings(it->second);
    return it->second;
  }
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
    Fail(sql);
  statements_.emplace(sql, stmt);
  return stmt;
}

void TDatabase::BeforeWrite() {
  if (deferred_ && !inTransaction_) {
    Exec("BEGIN");
    inTransaction_ = true;
  }
}

void TDatabase::CommitDeferred() {
  deferred_ = false;
  if (!inTransaction_)
    return;
  inTransaction_ = false;
  Exec("COMMIT");
}

bool TDatabase::TableExists(std::string_view name) {
  sqlite3_stmt* stmt =
      Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE");
  sqlite3_bind_text(stmt, 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
  const bool found = sqlite3_step(stmt) == SQLITE_ROW;
  sqlite3_reset(stmt);
  return found;
}

void TDatabase::CreateScriptTable(std::string_view name) {
  CheckTableName(name);
  sqlite3_stmt* stmt =
      Prepare("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'Script'");
  if (sqlite3_step(stmt) != SQLITE_ROW)
    Fail("Script");
  std::string sql = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  sqlite3_reset(stmt);
  // "CREATE TABLE Script (" → "CREATE TABLE <name> (": same columns, same defaults.
  const size_t open = sql.find('(');
  if (open == std::string::npos)
    Fail("Script");
  Exec("CREATE TABLE " + std::string(name) + " " + sql.substr(open));
}
