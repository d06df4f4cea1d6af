#include "database/Database.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <vector>

#include "base/Excerpt.h"
#include "base/Saying.h"
#include "database/Schema.h"

namespace {
// Extended result codes keep the primary code in their low byte: SQLITE_IOERR_READ is 266, and 266
// & 0xff is 10, SQLITE_IOERR.
int Primary(int code) { return code & 0xff; }

// A file of SQLite's own file layer: its close keeps the descriptor while another connection
// of this process holds locks on the file, where a plain close would drop them.
struct TEngineFile {
  // The engine says how many bytes its file object needs. The vector zeroes them, so pMethods is
  // null until xOpen sets it, and Opened can tell the two states apart.
  explicit TEngineFile(sqlite3_vfs* vfs) : vfs(vfs), file(vfs->szOsFile) {}
  ~TEngineFile() {
    // xOpen may set pMethods even when it fails, and the file must then still be closed, so this
    // asks for the methods and not for success.
    if (Opened())
      Get()->pMethods->xClose(Get());
  }
  sqlite3_file* Get() { return reinterpret_cast<sqlite3_file*>(file.data()); }
  bool Opened() { return Get()->pMethods != nullptr; }
  sqlite3_vfs* vfs;
  std::vector<uint8_t> file;
};

using TKind = TDatabaseFault::TKind;

[[noreturn]] void Refuse(TKind kind, const std::string& file, const std::string& what,
                         int code = SQLITE_CANTOPEN) {
  throw EDatabaseError(what, {kind, file, {}, {}}, code);
}

// The name a message of the engine ends with ("no such table: Script"), or empty.
std::string After(const std::string& engine, std::string_view prefix) {
  // "no such table: Script" with the prefix "no such table: " gives "Script"; rfind from position
  // 0 matches at the start alone.
  return engine.rfind(prefix, 0) == 0 ? engine.substr(prefix.size()) : std::string();
}

// The engine's error in plain words, naming the file or the table: the statement that failed
// and the engine's own phrasing mean nothing to a player.
[[noreturn]] void ThrowEngineError(const std::string& file, int code, const std::string& engine,
                                   int systemError) {
  switch (Primary(code)) {
  case SQLITE_BUSY:
  case SQLITE_LOCKED:
    Refuse(TKind::Locked, file,
           Say("Quillet", "%1: 他のプログラムがデータベースをロックしています").arg(file), code);
  case SQLITE_NOTADB:
    Refuse(TKind::NotADatabase, file,
           Say("Quillet", "%1: データベースファイルではありません").arg(file), code);
  case SQLITE_CORRUPT:
    Refuse(TKind::Damaged, file, Say("Quillet", "%1: データベースが壊れています").arg(file), code);
  case SQLITE_CANTOPEN:
  case SQLITE_PERM:
  case SQLITE_AUTH:
    // SQLITE_CANTOPEN has many causes, so it counts as a refused permission only when the system
    // error says so; SQLITE_PERM and SQLITE_AUTH count as one whatever the system error is.
    if (systemError == EACCES || systemError == EPERM || Primary(code) != SQLITE_CANTOPEN)
      Refuse(TKind::PermissionDenied, file,
             Say("Quillet", "%1: 読み取りの許可がありません").arg(file), code);
    Refuse(TKind::Other, file, Say("Quillet", "%1: データベースを開けません").arg(file), code);
  case SQLITE_FULL:
  case SQLITE_READONLY:
  case SQLITE_IOERR:
  case SQLITE_NOMEM:
    // The temporary error only carries the code to PlainReason, which picks the wording.
    Refuse(TKind::Other, file, file + ": " + PlainReason(EDatabaseError("", code)), code);
  default:
    break;
  }
  // A missing table or column comes with the general SQLITE_ERROR, so only the engine's text can
  // tell them apart from other SQL errors.
  if (const std::string table = After(engine, "no such table: "); !table.empty())
    throw EDatabaseError(Say("Quillet", "テーブル '%1' がありません").arg(Excerpt(table)),
                         {TKind::NoTable, file, table, {}}, code);
  if (const std::string column = After(engine, "no such column: "); !column.empty())
    throw EDatabaseError(Say("Quillet", "列 '%1' がありません").arg(Excerpt(column)),
                         {TKind::NoColumn, file, {}, column}, code);
  Refuse(TKind::Other, file, file + ": " + Excerpt(engine, 200), code);
}

// Opening an empty file or one of another kind would make it a database on the first write.
void CheckDatabaseFile(const std::string& fileName) {
  struct stat st {};
  if (::stat(fileName.c_str(), &st) != 0) {
    // EACCES from stat means that a directory on the way may not be searched, so whether the file
    // exists is unknown; other failures are reported as a missing file.
    if (errno == EACCES)
      Refuse(TKind::PermissionDenied, fileName,
             Say("Quillet", "%1: 読み取りの許可がありません").arg(fileName));
    Refuse(TKind::Missing, fileName, Say("Quillet", "%1: ファイルが見つかりません").arg(fileName));
  }
  // Tested before anything opens the path, since opening a pipe, for one, could wait for its other
  // end.
  if (!S_ISREG(st.st_mode))
    Refuse(TKind::NotAFile, fileName,
           Say("Quillet", "%1: 普通のファイルではありません").arg(fileName));
  if (::access(fileName.c_str(), R_OK) != 0)
    Refuse(TKind::PermissionDenied, fileName,
           Say("Quillet", "%1: 読み取りの許可がありません").arg(fileName));
  // The text has 15 characters; with its closing zero it fills the 16 bytes that begin a SQLite
  // file.
  static constexpr char kHeader[16] = "SQLite format 3";
  const std::vector<uint8_t> header = ReadDatabaseHead(fileName, sizeof kHeader);
  // An empty or short file gives fewer than 16 bytes and is refused here, as is one whose head
  // could not be read.
  if (header.size() != sizeof kHeader || std::memcmp(header.data(), kHeader, sizeof kHeader) != 0)
    Refuse(TKind::NotADatabase, fileName,
           Say("Quillet", "%1: データベースファイルではありません").arg(fileName), SQLITE_NOTADB);
}
} // namespace

// Reads through the engine's file layer, so the locks of a connection already open in this process
// survive the close. Failures give an empty result, and a file shorter than `size` gives what it
// has.
std::vector<uint8_t> ReadDatabaseHead(const std::string& fileName, size_t size) {
  sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
  if (!vfs)
    return {};
  // As sqlite3_open does: the engine opens the link's target, never the link itself.
  std::vector<char> full(static_cast<size_t>(vfs->mxPathname) + 1);
  // The low byte is compared because a followed link returns SQLITE_OK_SYMLINK, whose primary code
  // is still SQLITE_OK.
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
  // Never asks for more than the file holds: SQLite's xRead reports a short read as an error, and
  // a 10-byte file would then give nothing instead of its 10 bytes.
  std::vector<uint8_t> head(std::min<sqlite3_int64>(fileSize, static_cast<sqlite3_int64>(size)));
  if (!head.empty() &&
      f.Get()->pMethods->xRead(f.Get(), head.data(), static_cast<int>(head.size()), 0) != SQLITE_OK)
    return {};
  return head;
}

// Derives the kind of fault from the code for a lock, a foreign file and damage; for other codes
// the kind keeps its initial value.
EDatabaseError::EDatabaseError(const std::string& what, int code, std::string file)
    : std::runtime_error(what), code_(code) {
  fault_.file = std::move(file);
  switch (Primary(code)) {
  case SQLITE_BUSY:
  case SQLITE_LOCKED:
    fault_.kind = TKind::Locked;
    break;
  case SQLITE_NOTADB:
    fault_.kind = TKind::NotADatabase;
    break;
  case SQLITE_CORRUPT:
    fault_.kind = TKind::Damaged;
    break;
  default:
    break;
  }
}

bool EDatabaseError::Locked() const {
  return Primary(code_) == SQLITE_BUSY || Primary(code_) == SQLITE_LOCKED;
}

// Worded for a failed write, which is also what the default case says; the switch is on the
// primary code, so extended codes get the same text.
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

// Accepts "_a1" but neither "1a" nor an empty name. The casts to unsigned char are needed because
// isalnum and isdigit are undefined for negative values.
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

// Doubling a quote keeps it inside the name: a"b becomes "a""b".
std::string QuoteIdentifier(std::string_view name) {
  std::string out = "\"";
  for (char c : name)
    out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

// SQLITE_OPEN_CREATE is left out, so a file that vanishes after the check is not made anew.
// SQLITE_OPEN_NOMUTEX drops the connection's own lock: two threads must not use it at the same
// time.
TDatabase::TDatabase(const std::string& fileName, TOpenMode mode) : fileName_(fileName) {
  CheckDatabaseFile(fileName);
  // A check opens for writing where it may and refuses writes itself: a read-only connection to
  // a WAL database leaves behind the -wal and -shm it had to make, while the last connection
  // that may write removes them when it closes.
  int rc =
      sqlite3_open_v2(fileName.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK && mode == TOpenMode::ReadOnly) {
    // A failed open usually still hands back a handle, which has to be closed before db_ is used
    // again.
    sqlite3_close(db_);
    db_ = nullptr;
    rc = sqlite3_open_v2(fileName.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                         nullptr);
  }
  if (rc != SQLITE_OK) {
    // Text and system error are taken before Close frees the handle they come from. Without a
    // handle, only the code is left to explain the failure.
    const std::string msg = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    const int error = db_ ? sqlite3_system_errno(db_) : 0;
    Close();
    ThrowEngineError(fileName, rc, msg, error);
  }
  // Taken once the open has succeeded; Close gives it back after the connection is gone.
  hold_ = std::make_unique<HeldFiles::THold>(fileName);
  try {
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // The connection may have been opened for writing, so this is what makes SQL that changes the
    // database fail.
    if (mode == TOpenMode::ReadOnly)
      Exec("PRAGMA query_only = ON");
    // A truncated or foreign file fails here, at its first read.
    Exec(mode == TOpenMode::ReadOnly ? "PRAGMA schema_version" : "PRAGMA journal_mode = WAL");
    // In WAL mode NORMAL does not sync at each commit: a power cut can lose the latest commits but
    // does not damage the database.
    if (mode == TOpenMode::ReadWrite)
      Exec("PRAGMA synchronous = NORMAL");
  } catch (const EDatabaseError&) {
    // The destructor does not run for an object whose constructor throws, so nothing else would
    // close the handle.
    Close(); // the handle must not outlive the refusal
    throw;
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
    // The most exact text comes first: the one from sqlite3_exec, then the handle's, then the
    // code's. It is copied before the frees below.
    const std::string msg = err ? err : db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    const int error = db ? sqlite3_system_errno(db) : 0;
    sqlite3_free(err);
    sqlite3_close(db);
    ThrowEngineError(fileName, rc, msg, error);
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
    // A page count of -1 copies all remaining pages in one call.
    sqlite3_backup_step(copy, -1);
    rc = sqlite3_backup_finish(copy);
  } else if (rc == SQLITE_OK) {
    // When the backup cannot start, SQLite leaves the error on the destination connection.
    rc = sqlite3_errcode(memory);
  }
  if (rc != SQLITE_OK) {
    const std::string msg = memory ? sqlite3_errmsg(memory) : sqlite3_errstr(rc);
    sqlite3_close(memory);
    throw EDatabaseError(fileName_ + ": " + msg, rc);
  }
  // The file is let go only after the copy has succeeded; until then a failure leaves the old
  // connection in use. Closing also drops the cached statements, which belong to the old handle.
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
  // Statements go first: sqlite3_close refuses to close a connection that still has unfinalized
  // ones.
  for (auto& [sql, stmt] : statements_)
    sqlite3_finalize(stmt);
  statements_.clear();
  // Closing a null handle does nothing, so Close may run after a failed open or a second time.
  sqlite3_close(db_);
  db_ = nullptr;
  // Comes last, so IsHeld stays true for as long as the connection has the file open.
  hold_.reset();
}

void TDatabase::Fail(const std::string& file) const {
  // An empty `file` stands for this database's own name.
  ThrowEngineError(file.empty() ? fileName_ : file, sqlite3_extended_errcode(db_),
                   sqlite3_errmsg(db_), sqlite3_system_errno(db_));
}

// For an error on another connection: the details come from `handle`, the name in the message from
// this database.
void TDatabase::FailOn(sqlite3* handle) const {
  ThrowEngineError(fileName_, sqlite3_extended_errcode(handle), sqlite3_errmsg(handle),
                   sqlite3_system_errno(handle));
}

// Tells whether a second connection could read the file and see the same data as this one. That
// takes a real file, no open transaction, and WAL mode, where readers and a writer do not block
// each other.
bool TDatabase::CanReadApart() {
  const char* file = sqlite3_db_filename(db_, "main");
  if (file == nullptr || *file == '\0' || !sqlite3_get_autocommit(db_))
    return false; // in memory, or writes another connection would not see yet
  sqlite3_stmt* stmt = Prepare("PRAGMA journal_mode");
  const bool wal =
      sqlite3_step(stmt) == SQLITE_ROW &&
      sqlite3_stricmp(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal") == 0;
  sqlite3_reset(stmt);
  return wal;
}

void TDatabase::Exec(const std::string& sql) {
  char* err = nullptr;
  const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err);
  if (rc != SQLITE_OK) {
    const std::string msg = err ? err : sqlite3_errstr(rc);
    sqlite3_free(err);
    ThrowEngineError(fileName_, rc, msg, sqlite3_system_errno(db_));
  }
}

// The statement stays owned by the cache: callers reset it and must not finalize it. Two uses of
// the same SQL text cannot overlap, since the second call rewinds the first.
sqlite3_stmt* TDatabase::Prepare(const std::string& sql) {
  auto it = statements_.find(sql);
  if (it != statements_.end()) {
    sqlite3_reset(it->second);
    // A reset keeps the bound values, so they are cleared apart, or a parameter left unbound would
    // reuse the last one.
    sqlite3_clear_bindings(it->second);
    return it->second;
  }
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
    Fail();
  statements_.emplace(sql, stmt);
  return stmt;
}

void TDatabase::BeforeWrite() {
  // Outside a batch nothing is begun and each statement commits by itself; within one, only the
  // first write begins the transaction.
  if (deferred_ && !inTransaction_) {
    Exec("BEGIN");
    inTransaction_ = true;
  }
}

void TDatabase::CommitDeferred() {
  deferred_ = false;
  if (!inTransaction_)
    return;
  // Cleared before the COMMIT, so that if it throws, a later call, such as the destructor's, does
  // not try again.
  inTransaction_ = false;
  // A failed write (disk full, I/O) may already have rolled the batch back.
  if (!sqlite3_get_autocommit(db_))
    Exec("COMMIT");
}

bool TDatabase::TableExists(std::string_view name) {
  // SQLite ignores ASCII case in table names, hence NOCASE: "SCRIPT" finds Script.
  sqlite3_stmt* stmt =
      Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE");
  // A string_view need not end in a zero, so its length is passed; SQLITE_TRANSIENT makes SQLite
  // keep its own copy.
  sqlite3_bind_text(stmt, 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
  const bool found = sqlite3_step(stmt) == SQLITE_ROW;
  // A statement left on a row would keep its read transaction open.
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
    throw EDatabaseError(Say("Quillet", "テーブル '%1' がありません").arg("Script"),
                         {TKind::NoTable, fileName_, "Script", {}});
  // Copied before the reset, which ends the life of the column's text.
  std::string sql = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  sqlite3_reset(stmt);
  // "CREATE TABLE Script (" → "CREATE TABLE <name> (": same columns, same defaults.
  const size_t open = sql.find('(');
  if (open == std::string::npos)
    Fail();
  Exec("CREATE TABLE " + QuoteIdentifier(name) + " " + sql.substr(open));
}
