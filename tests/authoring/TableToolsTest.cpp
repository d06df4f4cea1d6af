/*
 * Runs the table tools on small game files and checks the tables, the messages and the reloads
 * that follow. A test fills the boxes in Fields, calls a button's handler and reads its bool
 * result. The test host stands in for the user and the main form: it records messages, notices,
 * questions, waits, stops and reloads, and it gives the answer to a question. Results are mostly
 * read back from the database files through separate connections, so they show what was stored and
 * not what the tools remember.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <memory>

#include "GameFolder.h"
#include "ToolTestHost.h"
#include "authoring/DatabaseFiles.h"
#include "authoring/TableTools.h"
#include "database/DataModule.h"

namespace {
// The members are built in the order they are declared, and each needs the ones before it: the
// host takes the data module, and the tools take both. Changing the order would hand out
// references to objects not yet built.
struct Tools {
  explicit Tools(TGameFolder& folder)
      : data(folder.DatabasePath()), host(data), tools(data, host, folder.Path()) {}
  TDataModule1 data;
  TToolTestHost host;
  TTableTools tools;
};

// Opens a data module of its own, so the main query of the tools under test keeps its table and
// its row. Duplicate numbers are kept.
std::vector<int64_t> SeqNos(TGameFolder& folder, const std::string& table) {
  TDataModule1 dm(folder.DatabasePath());
  dm.ScriptRead(table);
  std::vector<int64_t> out;
  for (dm.adoMAIN.First(); !dm.adoMAIN.Eof(); dm.adoMAIN.Next())
    out.push_back(dm.adoMAIN.AsInteger("seq_no"));
  return out;
}

// Text and c1 are derived from the number, so a row can still be recognised after it was
// renumbered: 120 gives "t120" and c1 = 12.
void AddSource(TGameFolder& folder, std::initializer_list<int64_t> seqs) {
  for (int64_t s : seqs)
    folder.AddRow("src", {{"seq_no", s},
                          {"command", 22},
                          {"text_exec", "t" + std::to_string(s)},
                          {"label", "L"},
                          {"c1", s / 10}});
}
} // namespace

TEST(TableTools, CopyRangeRenumbersKeepsSpacingAndLeavesEmptyCellsUnset) {
  TGameFolder folder;
  AddSource(folder, {90, 100, 120, 140, 150});
  folder.Exec("UPDATE src SET label = '', TickCount = NULL, c2 = 0 WHERE seq_no = 120");
  folder.AddRow("dst", {{"seq_no", 10}, {"command", 80}});
  folder.AddRow("dst", {{"seq_no", 520}, {"command", 80}});
  Tools t(folder);
  t.host.reloads.clear();
  t.data.ScriptRead("dst");
  // Stands the main query on a known row, to see whether the copy brings it back there.
  t.data.adoMAIN.Locate("seq_no", 10);
  // The shift is 500 - 100 = 400, so rows 100, 120 and 140 become 500, 520 and 540, while 90 and
  // 150 lie outside the range. The destination already has a 520; the copy neither replaces nor
  // skips it, so that number appears twice.
  t.tools.Fields = {"src", "dst", "100", "140", "500"};
  ASSERT_TRUE(t.tools.btnCopyScriptClick()) << t.host.messages.front();

  EXPECT_EQ(SeqNos(folder, "dst"), (std::vector<int64_t>{10, 500, 520, 520, 540}));
  EXPECT_EQ(t.tools.CopiedRowIds().size(), 3u);
  // Row 120 became 520: its empty label and NULL TickCount stayed unset (NULL and the table's
  // default), a stored 0 was copied as 0, and the other columns came along.
  EXPECT_EQ(folder.QueryInt("SELECT count(*) FROM dst WHERE seq_no = 520 AND label IS NULL AND "
                            "TickCount = -1 AND c2 = 0 AND c1 = 12 AND text_exec = 't120'"),
            1);
  EXPECT_EQ(folder.QueryInt("SELECT count(*) FROM dst WHERE seq_no = 500 AND label = 'L'"), 1);
  // The main query shows the destination again, at the row it stood on before.
  EXPECT_EQ(t.host.reloads, (std::vector<std::string>{"dst", "dst"}));
  EXPECT_EQ(t.data.adoMAIN.AsInteger("seq_no"), 10);
  EXPECT_TRUE(t.host.messages.empty());
}

TEST(TableTools, CopyRangeBoundaries) {
  struct Case {
    const char *start, *end;
    std::vector<int64_t> copied; // destination numbers, from destination 1000
    const char* endAfter;
  };
  // Distances count from the number typed as the start, not from the first row copied. With start
  // 95 and destination 1000, row 90 becomes 995, 100 becomes 1005 and 120 becomes 1025.
  const Case cases[] = {
      {"120", "100", {1000}, "120"},           // end below start: the start row alone
      {"95", "120", {995, 1005, 1025}, "120"}, // no row 95: from the first row up to the end
      {"150", "999", {1000}, "999"},           // up to the last row of the table
  };
  for (const Case& c : cases) {
    TGameFolder folder;
    AddSource(folder, {90, 100, 120, 140, 150});
    // Adding a row and deleting it again leaves an empty destination table.
    folder.AddRow("dst", {{"seq_no", 1}});
    folder.Exec("DELETE FROM dst");
    Tools t(folder);
    t.tools.Fields = {"src", "dst", c.start, c.end, "1000"};
    ASSERT_TRUE(t.tools.btnCopyScriptClick()) << c.start;
    EXPECT_EQ(SeqNos(folder, "dst"), c.copied) << c.start << ".." << c.end;
    // When the end lies below the start, the tool writes the start into the end box. An end beyond
    // the last row stays as typed.
    EXPECT_EQ(t.tools.Fields.edtSrcScriptEnd, c.endAfter);
  }
}

TEST(TableTools, BadBoxesAndNamesAreRefusedWithAMessageBeforeAnythingRuns) {
  struct Case {
    TBasicEditFields fields;
    bool (TTableTools::*tool)();
  };
  // Each case has a single bad box or name, paired with the tool that must refuse it. "1e2" shows
  // that a number has to be written in plain digits.
  const Case cases[] = {
      {{"src", "dst", "100", "140", "x"}, &TTableTools::btnCopyScriptClick},
      {{"src", "dst", "1e2", "140", "0"}, &TTableTools::btnCopyScriptClick},
      {{"src", "dst; DROP TABLE Script", "0", "0", "0"}, &TTableTools::btnCopyScriptClick},
      {{"src", "x y", "0", "0", "0"}, &TTableTools::btmNewTableClick},
      {{"src", "", "0", "0", "0"}, &TTableTools::btmNewTableClick},
      {{"src", "Script--", "0", "0", "0"}, &TTableTools::btnDestroyTableClick},
      {{"src'", "dst", "0", "0", "0"}, &TTableTools::btnCopyAllScriptClick},
      {{"src", "dst.x", "0", "0", "0"}, &TTableTools::btnCopyAllScriptClick},
      {{"a b", "dst", "0", "0", "0"}, &TTableTools::cmbSrcScriptChange},
  };
  for (const Case& c : cases) {
    TGameFolder folder;
    AddSource(folder, {100, 140});
    folder.AddRow("dst", {{"seq_no", 1}});
    Tools t(folder);
    t.tools.Fields = c.fields;
    EXPECT_FALSE((t.tools.*c.tool)()) << c.fields.edtDstScript;
    EXPECT_EQ(t.host.messages.size(), 1u) << c.fields.edtDstScript;
    EXPECT_TRUE(t.host.reloads.empty());
    EXPECT_EQ(SeqNos(folder, "dst"), (std::vector<int64_t>{1}));
    // Seven is the number of tables in the file with src and dst added, so a table created or
    // dropped in spite of the refusal would change it.
    EXPECT_EQ(folder.QueryInt("SELECT count(*) FROM sqlite_master WHERE type = 'table'"), 7);
  }
}

TEST(TableTools, NewTableHasTheScriptColumnsAndBecomesTheRunTable) {
  TGameFolder folder;
  Tools t(folder);
  t.tools.Fields.edtDstScript = "chapter2";
  ASSERT_TRUE(t.tools.btmNewTableClick());
  // Done is told as information, not as a warning.
  EXPECT_EQ(t.host.notices, (std::vector<std::string>{"新規スクリプトchapter2を作成しました"}));
  EXPECT_TRUE(t.host.messages.empty());
  EXPECT_EQ(t.host.waited, 1000u);
  EXPECT_EQ(t.host.reloads, (std::vector<std::string>{"chapter2"}));
  // The main query is open on the new table: it has the full set of columns and no row yet, so it
  // stands at the end at once.
  EXPECT_EQ(t.data.adoMAIN.FieldNames().size(), 23u);
  EXPECT_TRUE(t.data.adoMAIN.Eof());
  EXPECT_FALSE(t.data.adoSub.Active());

  // A second time the engine refuses; its error is the only message and nothing follows.
  t.host.messages.clear();
  // The name is valid, so the refusal comes from SQLite and its own text is passed on. The reload
  // count stays at one because a failed creation must not switch the run table.
  EXPECT_FALSE(t.tools.btmNewTableClick());
  ASSERT_EQ(t.host.messages.size(), 1u);
  EXPECT_NE(t.host.messages[0].find("already exists"), std::string::npos);
  EXPECT_EQ(t.host.reloads.size(), 1u);
}

TEST(TableTools, DropAsksFirstAndNeverDropsScript) {
  // SQLite ignores case in table names, so each of these spellings would drop the same table.
  for (const char* name : {"script", "Script", "SCRIPT", "sCrIpT"}) {
    TGameFolder folder;
    Tools t(folder);
    t.tools.Fields.edtDstScript = name;
    EXPECT_FALSE(t.tools.btnDestroyTableClick());
    EXPECT_EQ(t.host.messages, (std::vector<std::string>{std::string(name) + "は破棄できません"}));
    // The refusal comes before the question, so the user is never asked about a drop that cannot
    // happen.
    EXPECT_TRUE(t.host.questions.empty());
    EXPECT_EQ(folder.QueryInt("SELECT count(*) FROM Script"), 0); // still there
  }

  TGameFolder folder;
  folder.AddRow("old", {{"seq_no", 1}});
  Tools t(folder);
  t.tools.Fields.edtDstScript = "old";
  // Declining is no error: the question was asked, the table stays and no message follows.
  t.host.answer = false;
  EXPECT_FALSE(t.tools.btnDestroyTableClick());
  EXPECT_EQ(t.host.questions.size(), 1u);
  EXPECT_TRUE(t.host.messages.empty());
  EXPECT_EQ(folder.QueryInt("SELECT count(*) FROM old"), 1);
  EXPECT_EQ(t.host.stops, 0) << "a declined drop leaves the run alone";

  t.host.answer = true;
  EXPECT_TRUE(t.tools.btnDestroyTableClick());
  EXPECT_EQ(t.host.stops, 1) << "no run writes into a table that is going";
  EXPECT_EQ(t.host.notices, (std::vector<std::string>{"スクリプトoldを破棄しました"}));
  EXPECT_TRUE(t.host.messages.empty());
  EXPECT_EQ(t.host.waited, 1000u);
  // The dropped table can no longer be the run table, so the tool goes back to the one that is
  // always kept.
  EXPECT_EQ(t.host.reloads, (std::vector<std::string>{"script"}));
  EXPECT_EQ(folder.QueryInt("SELECT count(*) FROM sqlite_master WHERE name = 'old'"), 0);
}

TEST(TableTools, CopyAllAppendsEverySourceRowToTheWorkingDatabase) {
  TGameFolder folder;
  // Added out of order on purpose. The copy reads by seq_no, which the rowid order of the result
  // shows further down.
  AddSource(folder, {140, 100, 120});
  folder.AddRow("dst", {{"seq_no", 7}}); // the game file's own dst is not the destination
  Tools t(folder);
  t.tools.Fields = {"src", "dst", "0", "0", "0"};

  // Without db.mdb nothing is made or copied.
  EXPECT_FALSE(t.tools.btnCopyAllScriptClick());
  ASSERT_EQ(t.host.messages.size(), 1u);
  EXPECT_NE(t.host.messages[0].find("db.mdb"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "db.mdb"));

  {
    // The block closes this connection before the tool opens the same file. Row 1 is there to show
    // that the copy appends and does not replace.
    auto work = TDatabase::CreateNew((folder.Path() / "db.mdb").string());
    work->CreateScriptTable("dst");
    work->Exec("INSERT INTO dst (seq_no) VALUES (1)");
  }
  t.host.messages.clear();
  ASSERT_TRUE(t.tools.btnCopyAllScriptClick()) << t.host.messages.front();
  EXPECT_EQ(t.host.notices, (std::vector<std::string>{"srcからdstを全行コピーしました"}));
  EXPECT_TRUE(t.host.messages.empty());
  EXPECT_EQ(t.host.reloads, (std::vector<std::string>{"dst"})) << "the run table follows";

  TDatabase work((folder.Path() / "db.mdb").string());
  sqlite3_stmt* stmt = work.Prepare("SELECT seq_no, text_exec FROM dst ORDER BY rowid");
  std::vector<std::string> rows;
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    // The text is null for row 1, which was inserted without one, so it is listed as "1:".
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
    rows.push_back(std::to_string(sqlite3_column_int(stmt, 0)) + ":" + (text ? text : ""));
  }
  // Ends the read, so this connection holds no lock on the working database any more.
  sqlite3_reset(stmt);
  // Unlike the range copy, this one keeps the source numbers.
  EXPECT_EQ(rows, (std::vector<std::string>{"1:", "100:t100", "120:t120", "140:t140"}));
  EXPECT_EQ(SeqNos(folder, "dst"), (std::vector<int64_t>{7}));
  // The working database is detached again: the game file's connection sees only its own tables.
  EXPECT_THROW(t.data.Database().Exec("SELECT * FROM work.dst"), EDatabaseError);
}

// The source list names the tables the sub query opens a picked name in: the game file's, or
// those of the file the sub query was moved to. A run stops before the list is read.
TEST(TableTools, TheSourceListNamesTheSubQuerysTablesAfterStoppingTheRun) {
  TGameFolder folder;
  AddSource(folder, {100});
  const std::filesystem::path other = folder.Path() / "other.dat";
  TDatabase::CreateNew(other.string())->Exec("CREATE TABLE chapter9 (seq_no INTEGER)");
  Tools t(folder);
  // The other tables of the game file are left out of the list.
  EXPECT_EQ(t.tools.SourceTables(), (std::vector<std::string>{"Script", "src"}));
  EXPECT_EQ(t.host.stops, 1);

  // Moves the sub query alone to the other file. That src is then missing from the list shows that
  // the names are read from there and not from the game file.
  ConnectQueryToFile(t.data.Database(), t.data.adoSub, kSubFileSchema, other.string(),
                     [&] { t.data.adoSub.Open(); });
  EXPECT_EQ(t.tools.SourceTables(), (std::vector<std::string>{"Script", "chapter9"}));
  EXPECT_TRUE(t.host.messages.empty());
}
