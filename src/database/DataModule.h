#pragma once
// TDataModule1: the queries through which the rest of the program reaches quillet.dat. All are
// opened when the module is made; a missing file or table is an error the caller reports.

#include <memory>
#include <string>

#include "database/Database.h"
#include "database/Query.h"
#include "database/ScriptRow.h"

class TDataModule1 {
  std::unique_ptr<TDatabase> db_; // first: the queries below are made on it

public:
  /// Opens fileName (which must exist) and every query, after checking that each table they
  /// read is there (and Script has the script columns); `inMemory` plays on a copy in memory
  /// that the file never sees; `readAsReached` lets the running script read a long table's rows
  /// as the run reaches them (TQuery::ReadAsReached). Throws EDatabaseError.
  explicit TDataModule1(const std::string& fileName = "quillet.dat",
                        TOpenMode mode = TOpenMode::ReadWrite, bool inMemory = false,
                        bool readAsReached = false);

  TDatabase& Database() { return *db_; }

  TQuery adoSub;
  TQuery adoMAIN;
  TQuery adoCOMMAND;
  TQuery adoEFX;
  TQuery adoCOMBO;
  TQuery adoDUMMY;
  TQuery adoSaveLoad;

  /// Throws EDatabaseError unless table_name is a plain identifier naming an existing table
  /// with the script columns.
  void CheckScriptTable(const std::string& table_name);
  /// Reopens adoMAIN on another script table; its first row becomes current. A pending edit is
  /// posted first. A refused name (see CheckScriptTable) throws and leaves adoMAIN as it was.
  void ScriptRead(const std::string& table_name);
  /// The AfterPost event of adoMAIN and adoSaveLoad: in development mode the start-line picker
  /// is refreshed so that it shows labels just edited.
  void adoMAINAfterPost(const TQuery& sender, bool bCorvina);
  /// Rebuilds adoCOMBO over the label rows of a table.
  void OpenCombo(const std::string& table);

  /// The current row of adoMAIN, read by column name. A value that is not an integer or does
  /// not fit 32 bits is an error.
  TScriptRow ReadCurrentRow() const;
  /// The current row's seq_no as it stands in the file (even when it reads as no integer), for
  /// the messages that name a row; empty at the end of the table.
  std::string CurrentSeqNoText() const;

private:
  void CheckTables();
  struct Columns;
  std::shared_ptr<Columns> columns_; // adoMAIN's column indices, found once per open
  void FindColumns();
};
