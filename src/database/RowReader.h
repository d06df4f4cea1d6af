#pragma once
// TRowReader: reads the rows of a statement a page at a time from a snapshot of the file taken
// when it starts, on a connection of its own, so a long script is not read whole before its
// first row runs. Rows already read may be edited through the main connection meanwhile: the
// snapshot keeps the rows still to come as they were, so none comes twice or changed.

#include <sqlite3.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>

class TDatabase;
class TRowSet;

/// Appends the rows of a prepared statement whose first column is the rowid, at most `limit`
/// of them; the engine's result of the last step (SQLITE_ROW when rows remain).
int AppendRows(sqlite3_stmt* stmt, TRowSet& rows, int limit);
/// The column names of such a statement, the rowid left out.
std::vector<std::string> RowColumns(sqlite3_stmt* stmt);

class TRowReader {
public:
  /// Starts reading `sql` (its first column the rowid) in a snapshot of the file; nullptr when
  /// the database cannot be read apart, and the caller reads every row itself.
  static std::unique_ptr<TRowReader> Start(TDatabase& db, const std::string& sql,
                                           std::string countSql);
  ~TRowReader();
  TRowReader(const TRowReader&) = delete;
  TRowReader& operator=(const TRowReader&) = delete;

  const std::vector<std::string>& Columns() const { return columns_; }
  bool Done() const { return stmt_ == nullptr && error_ == nullptr; }
  /// Reads the next page, each one longer than the last up to a bound. A failed read throws the
  /// engine's error, now and at every later call.
  void ReadPage(TRowSet& rows);
  /// Reads until `rows` holds row `rec` or the snapshot has no more.
  void ReadTo(TRowSet& rows, int rec);
  /// Every row the snapshot holds, read or not.
  int Total();

private:
  TRowReader(TDatabase& db, sqlite3* conn) : db_(db), conn_(conn) {}
  void Finish();
  [[noreturn]] void Fail();

  TDatabase& db_;
  sqlite3* conn_ = nullptr;
  sqlite3_stmt* stmt_ = nullptr;
  std::vector<std::string> columns_;
  std::string countSql_;
  int page_;
  int total_ = -1;
  std::exception_ptr error_;
};
