#include "database/Database.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

#include "base/Saying.h"
#include "database/Schema.h"

namespace {
int Primary(int code) { return code & 0xff; }

// A file of SQLite's own file layer: its close keeps the descriptor while another connection
// of this process holds locks on the file, where a plain close would drop them.
struct TEngineFile {
  explicit TEngineFile(sqlite3_vfs* vfs) : vfs(vfs), file(vfs->szOsFile) {}
  ~TEngineFile() {
    if (Opened())
      Get()->pMethods->xClose(Get());
  }
  sqlite3_file* Get() { return reinterpret_cast<sqlite3_file*>(file.data()); }
  bool Opened() { return Get()->pMethods != nullptr; }
  sqlite3_vfs* vfs;
  std::vector<uint8_t> file;
};

// Opening an empty file or one of another kind would make it a database on the first write.
void CheckDatabaseFile(const std::string& fileName) {
  struct stat st {};
  if (::stat(fileName.c_str(), &st) != 0)
    throw EDatabaseError(Say("Quillet", "%1: ファイルが見つかりません").arg(fileName),
                         SQLITE_CANTOPEN);
  if (!S_ISREG(st.st_mode))
    throw EDatabaseError(Say("Quillet", "%1: 普通のファイルではありません").arg(fileName),
                         SQLITE_CANTOPEN);
  static constexpr char kHeader[16] = "SQLite format 3";
  const std::vector<uint8_t> header = ReadDatabaseHead(fileName, sizeof kHeader);
  if (header.size() != sizeof kHeader || std::memcmp(header.data(), kHeader, sizeof kHeader) != 0)
    throw EDatabaseError(Say("Quillet", "%1: データベースファイルではありません").arg(fileName),
                         SQLITE_NOTADB);
}
} // namespace

std::vector<uint8_t> ReadDatabaseHead(const std::string& fileName, size_t size) {
  sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
  if (!vfs)
    return {};
  // As sqlite3_open does: the engine opens the link's target, never the link itself.
  std::vector<char> full(static_cast<size_t>(vfs->mxPathname) + 1);
  if (Primary(vfs->xFullPathname(vfs, fileName.c_str(), vfs->mxPathname, full.data())) !=
      SQLITE_OK) // SQLITE_OK_SYMLINK when it followed a link
    return {};
  TEngineFile f(vfs);
  int outFlags = 0;
  if (vfs->xOpen(vfs, full.data(), f.Get(), SQLITE_OPEN_READONLY | SQLITE_OPEN_MAIN_DB,
                 &outFlags) != SQLITE_OK ||
      !f.Opened())
    return {};
  sqlite3_int64 fileSize = 0;
  if (f.Get()->pMethods->xFileSize(f.Get(), &fileSize) != SQLITE_OK)
    return {};
  std::vector<uint8_t> head(std::min<sqlite3_int64>(fileSize, static_cast<sqlite3_int64>(size)));
  if (!head.empty() &&
      f.Get()->pMethods->xRead(f.Get(), head.data(), static_cast<int>(head.size()), 0) != SQLITE_OK)
    return {};
  return head;
}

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
  if (rc != SQLITE_OK) {
    const std::string msg = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    Close();
    throw EDatabaseError(fileName + ": " + msg, rc);
  }
  hold_ = std::make_unique<HeldFiles::THold>(fileName);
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

void TDatabase::LoadIntoMemory() {
  sqlite3* memory = nullptr;
  int rc =
      sqlite3_open_v2(":memory:", &memory, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  sqlite3_backup* copy =
      rc == SQLITE_OK ? sqlite3_backup_init(memory, "main", db_, "main") : nullptr;
  if (copy) {
    sqlite3_backup_step(copy, -1);
    rc = sqlite3_backup_finish(copy);
  } else if (rc == SQLITE_OK) {
    rc = sqlite3_errcode(memory);
  }
  if (rc != SQLITE_OK) {
    const std::string msg = memory ? sqlite3_errmsg(memory) : sqlite3_errstr(rc);
    sqlite3_close(memory);
    throw EDatabaseError(fileName_ + ": " + msg, rc);
  }
  Close();
  db_ = memory;
}

TDatabase::~TDatabase() {
  try {
    CommitDeferred();
  } catch (...) {
    // Closing must not throw; an unfinished batch is lost, the file stays consistent.
  }
  Close();
}

void TDatabase::Close() {
  for (auto& [sql, stmt] : statements_)
    sqlite3_finalize(stmt);
  statements_.clear();
  sqlite3_close(db_);
  db_ = nullptr;
  hold_.reset();
}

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
  // A failed write (disk full, I/O) may already have rolled the batch back.
  if (!sqlite3_get_autocommit(db_))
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
  std::string sql = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  sqlite3_reset(stmt);
  // "CREATE TABLE Script (" → "CREATE TABLE <name> (": same columns, same defaults.
  const size_t open = sql.find('(');
  if (open == std::string::npos)
    Fail("Script");
  Exec("CREATE TABLE " + QuoteIdentifier(name) + " " + sql.substr(open));
}
