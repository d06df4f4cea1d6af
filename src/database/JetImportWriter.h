#pragma once
// TImportWriter: the SQLite side of an import. Tables arrive one by one with their rows; the
// tables the program reads (script tables, Command, effect, dummy, SaveLoad) take the columns
// and types of the program's schema, every other table keeps the Jet columns and types.

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <vector>

#include "database/JetImportValues.h"

/// The Jet column types as the import tells them apart.
enum class TJetType { Boolean, Integer, Real, Currency, Date, Text, Memo, Blob, Guid, Decimal };

struct TJetColumn {
  std::string name;
  TJetType type = TJetType::Integer;
  int length = 0; // characters of a Text column
};

struct TJetTableDef {
  std::string name;
  std::vector<TJetColumn> columns;
};

/// A table and its number of rows.
struct TJetTableCount {
  std::string name; // as written into the SQLite file
  int64_t rows = 0;
};

/// True for a table of the script's layout: one named Script, or one with the columns seq_no,
/// command and text_exec (letter case aside).
bool IsScriptLayout(const TJetTableDef& table);

struct TProgramTable;

class TImportWriter {
public:
  /// Writes into the new (empty) file at path. With gameSchema the program's whole
  /// schema is written first, so that a game whose file lacks a lookup table still opens.
  TImportWriter(const std::string& path, bool gameSchema);
  ~TImportWriter();
  TImportWriter(const TImportWriter&) = delete;
  TImportWriter& operator=(const TImportWriter&) = delete;

  void BeginTable(const TJetTableDef& table);
  /// One row, a value per column of BeginTable's definition; rowNo (from 1) names it in errors.
  void AddRow(const std::vector<TJetValue>& values, int64_t rowNo);
  void EndTable();
  /// Commits and closes the file; the tables written, with their row counts.
  std::vector<TJetTableCount> Finish();

private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* insert_ = nullptr;
  std::string table_;
  int64_t rows_ = 0;
  std::vector<TJetTableCount> written_;
  void Exec(const std::string& sql);
  /// The SQLite column of each Jet column, for a table of the program's own and for any other.
  std::vector<std::string> OwnColumns(const TJetTableDef& table, const TProgramTable& own,
                                      bool script);
  std::vector<std::string> JetColumns(const TJetTableDef& table);
  [[noreturn]] void Fail(const std::string& what);
};

/// Checks an imported file: PRAGMA integrity_check says ok and every table has its row count.
void VerifyImport(const std::string& path, const std::vector<TJetTableCount>& expected);
