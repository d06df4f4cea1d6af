/*
 * Opens an existing SQLite file, runs SQL on it and turns SQLite's error codes into
 * EDatabaseError. The constructor checks the file's header before SQLite opens it. Prepare keeps
 * compiled statements by SQL text, and they belong to the connection until Close finalizes them.
 * In deferred mode the first BeforeWrite opens a transaction that later writes join, and
 * CommitDeferred ends it. A table name cannot be bound as a parameter, so CreateScriptTable checks
 * and quotes it before putting it into SQL.
 */
#include "database/Database.h"

#include <sys/stat.h>

#include <cctype>
#include <cstring>
#include <fstream>

#include "base/Saying.h"
#include "database/Schema.h"

namespace {
// The low byte of an extended result code is its primary code: SQLITE_BUSY_SNAPSHOT, 517, gives 5,
// SQLITE_BUSY.
int Primary(int code) { return code & 0xff; }

// Opening an empty file or one of another kind would make it a database on the first write.
void CheckDatabaseFile(const std::string& fileName) {
  struct stat st {};
  if (::stat(fileName.c_str(), &st) != 0)
    throw EDatabaseError(Say("Quillet", "%1: ファイルが見つかりません").arg(fileName),
                         SQLITE_CANTOPEN);
  if (!S_ISREG(st.st_mode))
    throw EDatabaseError(Say("Quillet", "%1: 普通のファイルではありません").arg(fileName),
                         SQLITE_CANTOPEN);
  // Fifteen characters and the closing NUL make up the 16 bytes compared. A shorter file fails the
  // read and is refused too.
  static constexpr char kHeader[16] = "SQLite format 3";
  char header[sizeof kHeader] = {};
  std::ifstream in(fileName, std::ios::binary);
  in.read(header, sizeof header);
  if (!in || std::memcmp(header, kHeader, sizeof kHeader) != 0)
    throw EDatabaseError(Say("Quillet", "%1: データベースファイルではありません").arg(fileName),
                         SQLITE_NOTADB);
}
} // namespace

bool EDatabaseError::Locked() const {
  return Primary(code_) == SQLITE_BUSY || Primary(code_) == SQLITE_LOCKED;
}

std::string PlainReason(const EDatabaseError& e) {
  switch (Primary(e.Code())) {
  case SQLITE_FULL:
    return Say("Quillet", "ディスクがいっぱいです");
  case SQLITE_READONLY:
  case SQLITE_PERM:
    return Say("Quillet", "データベースに書き込めません (書き込み禁止です)");
  case SQLITE_BUSY:
  case SQLITE_LOCKED:
    return Say("Quillet", "データベースが他のプログラムに使われています");
  case SQLITE_IOERR:
    return Say("Quillet", "ディスクの読み書きに失敗しました");
  case SQLITE_CORRUPT:
  case SQLITE_NOTADB:
    return Say("Quillet", "データベースが壊れています");
  case SQLITE_NOMEM:
    return Say("Quillet", "メモリが足りません");
  default:
    return Say("Quillet", "データベースに書き込めませんでした");
  }
}

// Accepts "Scene_2"; refuses "2nd", "a-b" and the empty name.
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
    throw EDatabaseError(
        Say("Quillet", "テーブル名 '%1' は使えません (英数字と _ だけの名前にしてください)")
            .arg(name.substr(0, 64)));
}

// Doubles each inner quote so that the name cannot end early: a"b becomes "a""b".
std::string QuoteIdentifier(std::string_view name) {
  std::string out = "\"";
  for (char c : name)
    out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

TDatabase::TDatabase(const std::string& fileName) : fileName_(fileName) {
  CheckDatabaseFile(fileName);
  const int rc =
      sqlite3_open_v2(fileName.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  // A throwing constructor runs no destructor, so the handle is closed here. SQLite usually
  // supplies one even when opening fails, and its message must be copied before Close; db_ is null
  // only when none could be allocated.
  if (rc != SQLITE_OK) {
    const std::string msg = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    Close();
    throw EDatabaseError(fileName + ": " + msg, rc);
  }
  try {
    sqlite3_busy_timeout(db_, 2000);
    Exec("PRAGMA journal_mode = WAL");
    Exec("PRAGMA synchronous = NORMAL");
  } catch (const EDatabaseError& e) {
    // A truncated or foreign file fails here; the handle must not outlive the refusal.
    const std::string msg = e.Locked() ? e.what() : fileName + ": " + e.what();
    Close();
    throw EDatabaseError(msg, e.Code());
  }
}

std::unique_ptr<TDatabase> TDatabase::CreateNew(const std::string& fileName) {
  sqlite3* db = nullptr;
  int rc =
      sqlite3_open_v2(fileName.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  char* err = nullptr;
  if (rc == SQLITE_OK)
    rc = sqlite3_exec(db, SchemaSql(), nullptr, nullptr, &err);
  if (rc != SQLITE_OK) {
    const std::string msg = err ? err : db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_free(err);
    sqlite3_close(db);
    throw EDatabaseError(fileName + ": " + msg, rc);
  }
  sqlite3_close(db);
  return std::make_unique<TDatabase>(fileName);
}

TDatabase::~TDatabase() {
  try {
    // Needs the open handle, so it comes before Close.
    CommitDeferred();
  } catch (...) {
    // Closing must not throw; an unfinished batch is lost, the file stays consistent.
  }
  Close();
}

void TDatabase::Close() {
  // sqlite3_close refuses to close a connection that still has unfinalized statements.
  for (auto& [sql, stmt] : statements_)
    sqlite3_finalize(stmt);
  statements_.clear();
  sqlite3_close(db_);
  db_ = nullptr;
}

// Reads the connection's latest error, so call it before any other SQLite call on db_ can replace
// that error.
void TDatabase::Fail(const std::string& what) const {
  const int code = sqlite3_extended_errcode(db_);
  const int primary = Primary(code);
  if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
    throw EDatabaseError(
        Say("Quillet", "%1: 他のプログラムがデータベースをロックしています").arg(fileName_), code);
  throw EDatabaseError(what + ": " + sqlite3_errmsg(db_), code);
}

void TDatabase::Exec(const std::string& sql) {
  char* err = nullptr;
  const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err);
  if (rc != SQLITE_OK) {
    const std::string msg = err ? err : "error";
    sqlite3_free(err);
    if (Primary(rc) == SQLITE_BUSY || Primary(rc) == SQLITE_LOCKED)
      Fail(sql);
    throw EDatabaseError(msg, rc);
  }
}

// The same SQL text returns the same statement, reset and with its bindings cleared. A caller
// still stepping through it would lose its place.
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

// Ends deferred mode even if nothing was written; in that case BEGIN was never issued and there is
// nothing to commit.
void TDatabase::CommitDeferred() {
  deferred_ = false;
  if (!inTransaction_)
    return;
  inTransaction_ = false;
  // A failed write (disk full, I/O) may already have rolled the batch back.
  if (!sqlite3_get_autocommit(db_))
    Exec("COMMIT");
}

bool TDatabase::TableExists(std::string_view name) {
  sqlite3_stmt* stmt =
      Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE");
  // The length is passed because a string_view need not end in NUL.
  sqlite3_bind_text(stmt, 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
  const bool found = sqlite3_step(stmt) == SQLITE_ROW;
  // Stopping at the first row leaves the statement active, and with it a read lock; the reset
  // releases it.
  sqlite3_reset(stmt);
  return found;
}

// An unknown table yields no rows and so an empty list, which CheckScriptTable reports as a
// missing table.
std::vector<std::string> TDatabase::TableColumns(std::string_view name, std::string_view schema) {
  std::vector<std::string> columns;
  // With a schema, only that attached file's table counts.
  sqlite3_stmt* stmt = Prepare(schema.empty() ? "SELECT name FROM pragma_table_info(?)"
                                              : "SELECT name FROM pragma_table_info(?, ?)");
  sqlite3_bind_text(stmt, 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
  if (!schema.empty())
    sqlite3_bind_text(stmt, 2, schema.data(), static_cast<int>(schema.size()), SQLITE_TRANSIENT);
  while (sqlite3_step(stmt) == SQLITE_ROW)
    columns.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
  sqlite3_reset(stmt);
  return columns;
}

void TDatabase::CreateScriptTable(std::string_view name) {
  CheckTableName(name);
  sqlite3_stmt* stmt =
      Prepare("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'Script'");
  if (sqlite3_step(stmt) != SQLITE_ROW)
    Fail("Script");
  // Copied before the reset, which invalidates SQLite's pointer to the column text.
  std::string sql = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  sqlite3_reset(stmt);
  // "CREATE TABLE Script (" → "CREATE TABLE <name> (": same columns, same defaults.
  const size_t open = sql.find('(');
  if (open == std::string::npos)
    Fail("Script");
  Exec("CREATE TABLE " + QuoteIdentifier(name) + " " + sql.substr(open));
}
