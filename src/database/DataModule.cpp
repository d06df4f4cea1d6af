/*
 * Sets up the queries on one database connection and turns the running script's current row into a
 * plain struct. Construction keeps a fixed order: open the file or its memory copy, give the
 * queries their SQL, check the tables, open the queries, then look up the script's column indices.
 * ReadCurrentRow relies on those indices, so reopening adoMAIN on another table, as ScriptRead
 * does, must be followed by FindColumns. adoMAINAfterPost and OpenCombo keep the label picker in
 * step with edits and with the chosen table.
 */
#include "database/DataModule.h"

#include "base/Saying.h"

#include <algorithm>
#include <cctype>
#include <limits>

// Field indices into adoMAIN's rows; c[0] to c[6] stand for the columns c1 to c7.
struct TDataModule1::Columns {
  int seq_no, ExecTime, Image_ID, command, command_mode, ID1, text_exec, label;
  int c[7];
  int Effect, e_time, e_mode, e_start, e_end, e_FileID;
};

namespace {
// The copy into memory happens here, inside the first member's initializer, so the connection is
// already the final one when the queries are made on it.
std::unique_ptr<TDatabase> OpenDatabase(const std::string& fileName, TOpenMode mode,
                                        bool inMemory) {
  auto db = std::make_unique<TDatabase>(fileName, mode);
  if (inMemory)
    db->LoadIntoMemory();
  return db;
}
} // namespace

TDataModule1::TDataModule1(const std::string& fileName, TOpenMode mode, bool inMemory,
                           bool readAsReached)
    : db_(OpenDatabase(fileName, mode, inMemory)), adoSub(*db_, "adoSub"), adoMAIN(*db_, "adoMAIN"),
      adoCOMMAND(*db_, "adoCOMMAND"), adoEFX(*db_, "adoEFX"), adoCOMBO(*db_, "adoCOMBO"),
      adoDUMMY(*db_, "adoDUMMY"), adoSaveLoad(*db_, "adoSaveLoad") {
  adoSub.SQL = {"Select * from Script order by seq_no"};
  adoMAIN.SQL = {"Select * from Script order by seq_no"};
  adoCOMMAND.SQL = {"select * from Command"};
  adoEFX.SQL = {"select * from effect"};
  adoCOMBO.SQL = {"select * from script", " where (command=83) and (Label<>'')",
                  " order by seq_no"};
  adoDUMMY.SQL = {"select * from dummy"};
  adoSaveLoad.SQL = {"Select * from SaveLoad order by Saveno"};
  // Runs before any query opens, so a missing table is reported by its name and not as a failed
  // SELECT.
  CheckTables();
  adoMAIN.ReadAsReached = readAsReached;
  // The running script and the sub script start on the same table: its rows are held once.
  adoMAIN.Open();
  // When the rows cannot be shared, adoSub reads the table itself.
  if (!adoSub.ShareRowsOf(adoMAIN))
    adoSub.Open();
  for (TQuery* q : {&adoCOMMAND, &adoEFX, &adoDUMMY, &adoSaveLoad})
    q->Open();
  // The start-line picker's labels matter only to the writer: read when first shown.
  adoCOMBO.OpenDeferred();
  FindColumns();
}

namespace {
const char* const kScriptColumns[] = {
    "seq_no",    "ExecTime",  "TickCount", "label",  "Image_ID", "command", "command_mode", "ID1",
    "text_exec", "text_view", "c1",        "c2",     "c3",       "c4",      "c5",           "c6",
    "c7",        "Effect",    "e_time",    "e_mode", "e_start",  "e_end",   "e_FileID"};

// SQLite compares column names without regard to ASCII case, so a file that spells seq_no as
// SEQ_NO must pass the check too.
bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// The name can come from game data and be of any length; a message shows its first 64 bytes.
std::string Shown(const std::string& name) {
  return name.size() > 64 ? name.substr(0, 64) + "…" : name;
}
} // namespace

void TDataModule1::CheckScriptTable(const std::string& table_name) {
  CheckTableName(table_name);
  // Looks in the schema adoMAIN reads from, so a table of the same name in another attached file
  // does not count. An empty list means that there is no such table.
  const std::vector<std::string> columns = db_->TableColumns(table_name, adoMAIN.Schema);
  using TKind = TDatabaseFault::TKind;
  if (columns.empty())
    throw EDatabaseError(Say("Quillet", "テーブル '%1' がありません").arg(Shown(table_name)),
                         {TKind::NoTable, db_->FileName(), table_name, {}});
  for (const char* wanted : kScriptColumns)
    if (std::none_of(columns.begin(), columns.end(),
                     [wanted](const std::string& c) { return SameName(c, wanted); }))
      throw EDatabaseError(Say("Quillet", "テーブル '%1' には列 '%2' がありません")
                               .arg(Shown(table_name))
                               .arg(wanted),
                           {TKind::NoColumn, db_->FileName(), table_name, wanted});
}

// Script must also have its columns, since adoMAIN is read by them; for the other four it is
// enough to exist.
void TDataModule1::CheckTables() {
  CheckScriptTable("Script");
  for (const char* table : {"Command", "effect", "dummy", "SaveLoad"})
    if (!db_->TableExists(table))
      throw EDatabaseError(Say("Quillet", "テーブル '%1' がありません").arg(table),
                           {TDatabaseFault::TKind::NoTable, db_->FileName(), table, {}});
}

void TDataModule1::ScriptRead(const std::string& table_name) {
  // The name comes from game data: only a whole identifier naming a script table reaches SQL,
  // and a refused name leaves the running query as it was.
  CheckScriptTable(table_name);
  adoMAIN.Post(); // the row that asked for the switch keeps its read mark
  // Kept so that a failed Open puts the old SQL back: a later reopening of adoMAIN then reads the
  // old table and not the one that failed.
  const std::vector<std::string> previous = adoMAIN.SQL;
  adoMAIN.SQL = {"Select * from " + QuoteIdentifier(table_name) + " order by seq_no"};
  try {
    adoMAIN.Open();
  } catch (const std::exception&) {
    adoMAIN.SQL = previous;
    throw;
  }
  // The same columns may stand in another order in the new table, so the old indices cannot be
  // reused.
  FindColumns();
}

void TDataModule1::adoMAINAfterPost(const TQuery& sender, bool bCorvina) {
  if (!bCorvina)
    return;
  // A read mark alone changes nothing the picker shows; refreshing it for every row the
  // sequencer runs would cost a query per row.
  const int tickCount = sender.FieldIndex("TickCount");
  const std::vector<int>& posted = sender.LastPostedFields();
  // An empty list does not show that only the read mark changed, so it leads to a refresh as well.
  if (!posted.empty() &&
      std::all_of(posted.begin(), posted.end(), [tickCount](int f) { return f == tickCount; }))
    return;
  // The query has to run again to pick up the edited labels.
  adoCOMBO.Close();
  adoCOMBO.Open();
}

void TDataModule1::OpenCombo(const std::string& table) {
  // The name becomes part of the SQL text, where no parameter can be bound, so it is checked
  // first.
  CheckTableName(table);
  adoCOMBO.SQL = {"select * from " + QuoteIdentifier(table), " where (Command=83) and (Label<>'')",
                  " order by seq_no"};
  adoCOMBO.Open();
}

void TDataModule1::FindColumns() {
  // A script table lacks none of these columns, or the query cannot serve as a script.
  auto c = std::make_shared<Columns>();
  const TQuery& q = adoMAIN;
  c->seq_no = q.RequireField("seq_no");
  c->ExecTime = q.RequireField("ExecTime");
  // TickCount and text_view must exist, but ReadCurrentRow does not use them, so their indices are
  // not kept.
  q.RequireField("TickCount");
  c->label = q.RequireField("label");
  c->Image_ID = q.RequireField("Image_ID");
  c->command = q.RequireField("command");
  c->command_mode = q.RequireField("command_mode");
  c->ID1 = q.RequireField("ID1");
  c->text_exec = q.RequireField("text_exec");
  q.RequireField("text_view");
  for (int i = 0; i < 7; ++i)
    c->c[i] = q.RequireField("c" + std::to_string(i + 1));
  c->Effect = q.RequireField("Effect");
  c->e_time = q.RequireField("e_time");
  c->e_mode = q.RequireField("e_mode");
  c->e_start = q.RequireField("e_start");
  c->e_end = q.RequireField("e_end");
  c->e_FileID = q.RequireField("e_FileID");
  columns_ = std::move(c);
}

TScriptRow TDataModule1::ReadCurrentRow() const {
  const TQuery& q = adoMAIN;
  const Columns& c = *columns_;
  // A value beyond 32 bits is refused with the row, not cut to fit.
  auto i32 = [&](int f) {
    // Read as 64 bits first so that the range can be tested: 2147483648 is one above the largest
    // int32_t and is refused, while 2147483647 passes.
    const int64_t v = q.AsInteger(f);
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
      throw EDatabaseError(Say("Quillet", "%1 の値 %2 は範囲外です").arg(q.FieldNames()[f]).arg(v));
    return static_cast<int32_t>(v);
  };
  TScriptRow r;
  r.seq_no = i32(c.seq_no);
  r.ExecTime = i32(c.ExecTime);
  r.w_id = i32(c.Image_ID);
  r.command = i32(c.command);
  r.Com_mode = i32(c.command_mode);
  r.ID1 = i32(c.ID1);
  r.text_file = q.AsString(c.text_exec);
  r.LabelName = q.AsString(c.label);
  r.c1 = i32(c.c[0]);
  r.c2 = i32(c.c[1]);
  r.c3 = i32(c.c[2]);
  r.c4 = i32(c.c[3]);
  r.c5 = i32(c.c[4]);
  r.c6 = i32(c.c[5]);
  r.c7 = i32(c.c[6]);
  r.Effect = i32(c.Effect);
  r.E_Time = i32(c.e_time);
  r.e0 = i32(c.e_mode);
  r.e1 = i32(c.e_start);
  r.e2 = i32(c.e_end);
  r.e3 = i32(c.e_FileID);
  return r;
}

std::string TDataModule1::CurrentSeqNoText() const {
  const TQuery& q = adoMAIN;
  // Messages about a failure may ask for this at any time, so a closed query, the end of the table
  // and missing indices give an empty text and no error.
  if (!q.Active() || q.Eof() || !columns_)
    return "";
  // Read as text, since the value may be the very one that AsInteger refuses.
  std::string text = q.AsString(columns_->seq_no);
  return text.size() > 40 ? text.substr(0, 40) + "…" : text;
}
