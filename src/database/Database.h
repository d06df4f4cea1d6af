#pragma once
// TDatabase: the SQLite connection to quillet.dat, with a cache of prepared statements and the
// batching that lets the sequencer write read marks without one disk sync per row.

#include <sqlite3.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

/// The database engine's error, with its message.
class EDatabaseError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// True for a plain identifier (letters, digits, underscore; not starting with a digit).
bool IsPlainIdentifier(std::string_view name);
/// Throws EDatabaseError unless name is a plain identifier.
void CheckTableName(std::string_view name);

class TDatabase {
public:
  /// Opens an existing file read-write; never creates one. Throws EDatabaseError.
  explicit TDatabase(const std::string& fileName);
  /// Creates (or opens) a file and runs the schema on it.
  static std::unique_ptr<TDatabase> CreateNew(const std::string& fileName);
  ~TDatabase();
  TDatabase(const TDatabase&) = delete;
  TDatabase& operator=(const TDatabase&) = delete;

  sqlite3* Handle() const { return db_; }
  void Exec(const std::string& sql);
  /// A prepared statement owned by the cache, reset and with bindings cleared.
  sqlite3_stmt* Prepare(const std::string& sql);
  [[noreturn]] void Fail(const std::string& what) const;

  /// While deferring, writes join one open transaction until CommitDeferred.
  void BeginDeferred() { deferred_ = true; }
  void CommitDeferred();
  /// Called before every write.
  void BeforeWrite();
  bool TableExists(std::string_view name);
  /// Creates an empty script table with the columns of Script (and its defaults).
  void CreateScriptTable(std::string_view name);

private:
  sqlite3* db_ = nullptr;
  bool deferred_ = false;
  bool inTransaction_ = false;
  std::unordered_map<std::string, sqlite3_stmt*> statements_;
};
