#pragma once
// TDatabase: the SQLite connection to quillet.dat, with a cache of prepared statements and the
// batching that lets the sequencer write read marks without one disk sync per row.

#include <sqlite3.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/HeldFiles.h"

/// How long a statement waits while another program writes the file before it gives up: every
/// program and tool on a game's database waits alike, so none fails beside a running player.
inline constexpr int kBusyTimeoutMs = 5000;

/// What kept a database from being opened or read, for the tools to say in their own words.
struct TDatabaseFault {
  enum class TKind {
    Other,
    Missing,          // no such file
    OutsideFolder,    // a link that leads out of the game folder
    NotAFile,         // a folder, a device, a pipe
    PermissionDenied, // the file (or its folder) may not be read
    NotADatabase,     // not an SQLite file, an empty one included
    Damaged,          // an SQLite file the engine cannot read
    Locked,           // another program kept it locked past the busy timeout
    NoTable,          // a table the program reads is not there
    NoColumn,         // a table lacks a column the program reads
  };
  TKind kind = TKind::Other;
  std::string file;   // the database (or the folder) the fault is about
  std::string table;  // NoTable, NoColumn
  std::string column; // NoColumn
};

/// The database engine's error, with its message and the engine's result code (0 when the error
/// is ours, such as a refused table name).
class EDatabaseError : public std::runtime_error {
public:
  /// The fault's kind follows from the engine's code; `file` names the database it is about.
  explicit EDatabaseError(const std::string& what, int code = 0, std::string file = {});
  EDatabaseError(const std::string& what, TDatabaseFault fault, int code = 0)
      : std::runtime_error(what), code_(code), fault_(std::move(fault)) {}
  int Code() const { return code_; }
  /// Another program holds the file.
  bool Locked() const;
  const TDatabaseFault& Fault() const { return fault_; }

private:
  int code_;
  TDatabaseFault fault_;
};

/// The reason of a failed write in plain words for the player (never the statement).
std::string PlainReason(const EDatabaseError& e);

/// True for a plain identifier (letters, digits, underscore; not starting with a digit).
bool IsPlainIdentifier(std::string_view name);
/// Throws EDatabaseError unless name is a plain identifier.
void CheckTableName(std::string_view name);
/// name as a quoted SQL identifier.
std::string QuoteIdentifier(std::string_view name);

/// The first `size` bytes of a file (fewer when it is shorter; none when it cannot be read),
/// read through SQLite's own file layer so that a database this process has open keeps its locks.
std::vector<uint8_t> ReadDatabaseHead(const std::string& fileName, size_t size);

enum class TOpenMode {
  ReadWrite, // as the game plays: in WAL mode, read marks and saves written
  ReadOnly,  // as a check reads: the file is never changed, not even its journal mode
};

class TDatabase {
public:
  /// Opens an existing SQLite file; never creates one, and refuses what is not a regular file
  /// holding a database (an empty file included). Throws EDatabaseError.
  explicit TDatabase(const std::string& fileName, TOpenMode mode = TOpenMode::ReadWrite);
  /// Creates (or opens) a file and runs the schema on it.
  static std::unique_ptr<TDatabase> CreateNew(const std::string& fileName);
  /// Moves the whole database into memory and lets go of the file: later writes change only the
  /// copy (a trial run that must leave the game as it was). Call before any statement is made.
  void LoadIntoMemory();
  ~TDatabase();
  TDatabase(const TDatabase&) = delete;
  TDatabase& operator=(const TDatabase&) = delete;

  sqlite3* Handle() const { return db_; }
  const std::string& FileName() const { return fileName_; }
  void Exec(const std::string& sql);
  /// A prepared statement owned by the cache, reset and with bindings cleared.
  sqlite3_stmt* Prepare(const std::string& sql);
  /// Throws the engine's last error in plain words, naming the file (this database unless an
  /// attached one is meant) or the table, never the statement that failed.
  [[noreturn]] void Fail(const std::string& file = {}) const;
  /// Throws the last error of another connection to this database the same way.
  [[noreturn]] void FailOn(sqlite3* handle) const;
  /// Whether a second connection to the file would see what this one sees and could keep a
  /// snapshot without holding up its writes: a file in WAL mode, no transaction open.
  bool CanReadApart();

  /// While deferring, writes join one open transaction until CommitDeferred.
  void BeginDeferred() { deferred_ = true; }
  void CommitDeferred();
  /// Called before every write.
  void BeforeWrite();
  bool TableExists(std::string_view name);
  /// The column names of a table, in their order; empty when there is no such table.
  std::vector<std::string> TableColumns(std::string_view name, std::string_view schema = {});
  /// Creates an empty script table with the columns of Script (and its defaults).
  void CreateScriptTable(std::string_view name);

private:
  void Close();
  sqlite3* db_ = nullptr;
  std::string fileName_;
  bool deferred_ = false;
  bool inTransaction_ = false;
  std::unordered_map<std::string, sqlite3_stmt*> statements_;
  std::unique_ptr<HeldFiles::THold> hold_;
};
