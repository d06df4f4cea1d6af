#include "authoring/TableTools.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "app/PanelInteger.h"
#include "authoring/ScriptColumns.h"
#include "authoring/TableNames.h"
#include "authoring/ToolHost.h"
#include "base/Saying.h"
#include "database/DataModule.h"

namespace {
constexpr uint32_t kToolWait = 1000;

std::string Upper(std::string s) {
  // The cast to unsigned char matters: toupper is undefined for negative values, which bytes above
  // 127 can be.
  for (char& c : s)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string ColumnList() {
  std::string list;
  for (std::string_view c : kScriptColumns)
    list += (list.empty() ? "" : ", ") + std::string(c);
  return list;
}

// Runs one statement with an optional text parameter on the connection.
void Execute(TDatabase& db, const std::string& sql, const std::string* param = nullptr) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db.Handle(), sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
    db.Fail();
  if (param)
    sqlite3_bind_text(stmt, 1, param->data(), static_cast<int>(param->size()), SQLITE_TRANSIENT);
  const int rc = sqlite3_step(stmt);
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE && rc != SQLITE_ROW)
    db.Fail();
}

// The working database, attached under the schema name "work" for as long as the guard lives.
class TWorkAttachment {
public:
  TWorkAttachment(TDatabase& db, const std::filesystem::path& file) : db_(db) {
    // ATTACH would make a missing file; an absent working database is an error instead.
    if (!std::filesystem::is_regular_file(file))
      throw std::runtime_error(Say("Quillet", "%1 が見つかりません").arg(file.filename().string()));
    const std::string path = file.string();
    db_.CommitDeferred(); // attaching is refused inside a transaction
    // The path is bound as a parameter, so quotes in a folder name need no escaping.
    Execute(db_, "ATTACH DATABASE ? AS work", &path);
  }
  ~TWorkAttachment() {
    // An exception leaving a destructor would end the program, above all while another one is
    // already unwinding the stack.
    try {
      Execute(db_, "DETACH DATABASE work");
    } catch (...) {
      // Detaching fails only while a statement still runs on it; the connection drops it later.
    }
  }
  // A copy would detach the same schema a second time.
  TWorkAttachment(const TWorkAttachment&) = delete;
  TWorkAttachment& operator=(const TWorkAttachment&) = delete;

private:
  TDatabase& db_;
};
} // namespace

TTableTools::TTableTools(TDataModule1& data, TToolHost& host, std::filesystem::path gameFolder)
    : data_(data), host_(host), gameFolder_(std::move(gameFolder)) {}

bool TTableTools::Run(void (TTableTools::*step)()) {
  // Reset for each run. False can therefore mean a failure, which has shown a message, or a
  // declined question, which shows none.
  declined_ = false;
  try {
    (this->*step)();
    return !declined_;
  } catch (const std::exception& e) {
    host_.Message(e.what());
    return false;
  }
}

std::vector<std::string> TTableTools::SourceTables() {
  host_.StopRun(); // the list reads the tables a run may be writing read marks into
  try {
    const std::string& schema = data_.adoSub.Schema;
    return ListScriptTables(data_.Database(), schema.empty() ? "main" : schema);
  } catch (const std::exception& e) {
    host_.Message(e.what());
    return {};
  }
}

bool TTableTools::cmbSrcScriptChange() { return Run(&TTableTools::OpenSource); }
bool TTableTools::btmNewTableClick() { return Run(&TTableTools::NewTable); }
bool TTableTools::btnDestroyTableClick() { return Run(&TTableTools::DestroyTable); }
bool TTableTools::btnCopyAllScriptClick() { return Run(&TTableTools::CopyAll); }
bool TTableTools::btnCopyScriptClick() { return Run(&TTableTools::CopyRange); }

void TTableTools::OpenSource() {
  const std::string& name = Fields.cmbSrcScript;
  // A table name cannot be a bound parameter and is joined into the SQL text, so it has to pass
  // this check first.
  CheckTableName(name);
  data_.adoSub.Close();
  data_.adoSub.SQL = {"Select * from " + name + " order by seq_no"};
  data_.adoSub.Open();
  host_.ShowGridTab(true);
}

void TTableTools::NewTable() {
  const std::string name = Fields.edtDstScript;
  CheckTableName(name);
  host_.StopRun();
  data_.adoSub.Close();
  data_.Database().CreateScriptTable(name);
  host_.Wait(kToolWait);
  host_.Inform(Say("Quillet", "新規スクリプト%1を作成しました").arg(name));
  host_.ReloadTable(name);
}

void TTableTools::DestroyTable() {
  const std::string name = Fields.edtDstScript;
  if (Upper(name) == "SCRIPT")
    throw std::runtime_error(Say("Quillet", "%1は破棄できません").arg(name));
  CheckTableName(name);
  // Dropping cannot be undone, so a misclick must not cost a scenario.
  if (!host_.Confirm(Say("Quillet", "スクリプト%1を破棄しますか？").arg(name))) {
    declined_ = true;
    return;
  }
  host_.StopRun(); // the run must not write into a table that is going
  data_.adoSub.Close();
  Execute(data_.Database(), "DROP TABLE " + name);
  host_.Wait(kToolWait);
  host_.Inform(Say("Quillet", "スクリプト%1を破棄しました").arg(name));
  host_.ReloadTable("script");
}

void TTableTools::CopyAll() {
  const std::string source = Fields.cmbSrcScript;
  const std::string destination = Fields.edtDstScript;
  CheckTableName(source);
  CheckTableName(destination);
  host_.StopRun();
  data_.adoSub.Close();
  {
    TWorkAttachment work(data_.Database(), gameFolder_ / kWorkDatabase);
    const std::string columns = ColumnList();
    Execute(data_.Database(), "INSERT INTO work." + destination + " (" + columns + ") SELECT " +
                                  columns + " FROM main." + source + " ORDER BY seq_no, rowid");
  }
  host_.Wait(kToolWait);
  host_.Inform(Say("Quillet", "%1から%2を全行コピーしました").arg(source).arg(destination));
  host_.ReloadTable(destination);
}

void TTableTools::CopyRange() {
  // Cleared before anything can throw, so CopiedRowIds never shows rows of an earlier copy.
  copied_.clear();
  PanelInteger(Fields.edtDstScriptNo); // a bad box stops the copy before anything moves
  // An end below the start is raised to it, in the box too: 100 to 50 becomes 100 to 100.
  if (PanelInteger(Fields.edtSrcScriptEnd) < PanelInteger(Fields.edtSrcScriptStart))
    Fields.edtSrcScriptEnd = Fields.edtSrcScriptStart;
  CheckTableName(Fields.edtDstScript);
  host_.StopRun();
  // Opens the source in ascending seq_no; the loop below relies on that order to stop at the first
  // row past the end.
  OpenSource();
  host_.ShowGridTab(false);
  host_.ReloadTable(Fields.edtDstScript);

  TQuery& sub = data_.adoSub;
  TQuery& main = data_.adoMAIN;
  const bool hadRow = !main.Eof();
  // Read before the appends below move the main query away from this row.
  const int64_t remembered = hadRow ? main.AsInteger(0) : 0;

  if (!sub.Locate("seq_no", PanelInteger(Fields.edtSrcScriptStart)))
    sub.First();
  std::vector<int> sourceFields;
  for (std::string_view c : kScriptColumns)
    sourceFields.push_back(sub.RequireField(c));
  while (!sub.Eof() && sub.AsInteger(sourceFields[0]) <= PanelInteger(Fields.edtSrcScriptEnd)) {
    // Shifts the number and keeps the gaps: with start 100 and target 500, row 120 becomes 520.
    const int64_t newSeq = sub.AsInteger(sourceFields[0]) - PanelInteger(Fields.edtSrcScriptStart) +
                           PanelInteger(Fields.edtDstScriptNo);
    main.Append();
    try {
      // Starts at 1 because column 0 is seq_no, which gets the new number instead of the source's.
      for (size_t i = 1; i < kScriptColumns.size(); ++i) {
        const std::string text = sub.AsString(sourceFields[i]);
        if (text.empty())
          continue; // an empty cell stays unset, so the table's default applies
        const std::string_view column = kScriptColumns[i];
        // Text goes over unchanged; any other cell must parse as an integer, or the exception
        // cancels this row and ends the copy.
        if (IsTextColumn(column))
          main.SetField(column, text);
        else
          main.SetField(column, int64_t{PanelInteger(text)});
      }
      main.SetField("seq_no", newSeq);
      main.Post();
    } catch (...) {
      main.Cancel(); // the rows already posted stay; this one is not half written
      throw;
    }
    // Taken after Post, when the new row is stored and has its rowid.
    copied_.push_back(main.RowIdAt(main.RecNo()));
    sub.Next();
  }
  host_.ReloadTable(Fields.edtDstScript);
  // The reload reopened the main query, so the row remembered from before the copy is looked up
  // again by its number.
  if (hadRow)
    main.Locate("seq_no", remembered);
}
