#pragma once
// TTableTools: the BasicEdit panel's table management — choosing the sub (source) table, new and
// dropped script tables, copying a whole table into the working database db.mdb and copying a
// range of rows with new numbers into the main table. Every failure is a message; nothing half
// done is reported as done.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class TDataModule1;
class TToolHost;

/// The panel's boxes, as the writer typed them.
struct TBasicEditFields {
  std::string cmbSrcScript = "script";
  std::string edtDstScript;
  std::string edtSrcScriptStart = "0";
  std::string edtSrcScriptEnd = "0";
  std::string edtDstScriptNo = "0";
};

/// The file of the working database in a game folder.
inline constexpr const char* kWorkDatabase = "db.mdb";

class TTableTools {
public:
  TTableTools(TDataModule1& data, TToolHost& host, std::filesystem::path gameFolder);

  TBasicEditFields Fields;

  /// The source list: the script tables of the database the sub query reads (quillet.dat, or
  /// the file it was moved to), which is where a picked name is opened. Stops a run first;
  /// empty after a message when the file cannot be read.
  std::vector<std::string> SourceTables();
  /// Opens the sub query on the source table in ascending seq_no and shows its tab.
  bool cmbSrcScriptChange();
  bool btmNewTableClick();
  /// Asks first; "Script" in any letter case is never dropped.
  bool btnDestroyTableClick();
  bool btnCopyAllScriptClick();
  bool btnCopyScriptClick();

  /// The table rows (rowids of the main query's table) the last range copy posted, in order.
  const std::vector<int64_t>& CopiedRowIds() const { return copied_; }

private:
  bool Run(void (TTableTools::*step)());
  void OpenSource();
  void NewTable();
  void DestroyTable();
  void CopyAll();
  void CopyRange();

  TDataModule1& data_;
  TToolHost& host_;
  std::filesystem::path gameFolder_;
  std::vector<int64_t> copied_;
  bool declined_ = false; // the writer said no to a question
};
