/*
 * Runs the data module's queries against real database files in a temporary game folder. A test
 * fills Script through TGameFolder, opens a TDataModule1 on the file, moves or edits through its
 * queries, and then often reads the file again through the folder to see what was really stored.
 * Rows are added before the module is opened, because the checks rely on what the queries loaded
 * at that point. The edit tests turn on when a pending change is posted: by moving on, by Locate
 * or by Post, but not by Cancel.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "GameFolder.h"
#include "database/DataModule.h"

namespace {
// Sets just the two columns most tests need and leaves the others to the table's defaults.
TRowSpec Row(int64_t seq, int64_t command) { return {{"seq_no", seq}, {"command", command}}; }
} // namespace

TEST(DataModule, NullColumnsReadAsZeroOrEmpty) {
  TGameFolder folder;
  folder.AddScriptRow(Row(1, 80));
  TDataModule1 dm(folder.DatabasePath());
  const TScriptRow r = dm.ReadCurrentRow();
  EXPECT_EQ(r.seq_no, 1);
  EXPECT_EQ(r.command, 80);
  EXPECT_EQ(r.c1 + r.c2 + r.c3 + r.c4 + r.c5 + r.c6 + r.c7 + r.ID1 + r.Effect, 0);
  EXPECT_EQ(r.text_file, "");
  EXPECT_EQ(r.LabelName, "");
}

// Sorted, the numbers are 5, 10, 20, 20, 30, which gives commands 5, 2, 3, 4, 1. The two rows
// numbered 20 keep the order they were added in, so 3 comes before 4.
TEST(DataModule, RowsAscendBySeqNoAndEqualNumbersKeepTheirOrder) {
  TGameFolder folder;
  for (auto [seq, cmd] : {std::pair{30, 1}, {10, 2}, {20, 3}, {20, 4}, {5, 5}})
    folder.AddScriptRow(Row(seq, cmd));
  TDataModule1 dm(folder.DatabasePath());
  std::vector<int64_t> commands;
  for (dm.adoMAIN.First(); !dm.adoMAIN.Eof(); dm.adoMAIN.Next())
    commands.push_back(dm.adoMAIN.AsInteger("COMMAND")); // names compare without case
  EXPECT_EQ(commands, (std::vector<int64_t>{5, 2, 3, 4, 1}));
  ASSERT_TRUE(dm.adoMAIN.Locate("seq_no", 20));
  EXPECT_EQ(dm.adoMAIN.AsInteger("command"), 3); // the earlier of the two
  EXPECT_FALSE(dm.adoMAIN.Locate("seq_no", 99));
  EXPECT_EQ(dm.adoMAIN.AsInteger("command"), 3); // a failed locate does not move
}

// Row 1 gets 42, posted by Next; row 2 gets 7, posted by Locate, which goes back to row 1; the 99
// there is cancelled, so 42 shows again. The inner block destroys the module first, so the last
// two checks see what is in the file and not what the query holds.
TEST(DataModule, MovingOnPostsTheEditAndItSurvivesReopening) {
  TGameFolder folder;
  folder.AddScriptRow(Row(1, 80));
  folder.AddScriptRow(Row(2, 80));
  {
    TDataModule1 dm(folder.DatabasePath());
    dm.adoMAIN.Edit();
    dm.adoMAIN.SetField("TickCount", int64_t{42});
    dm.adoMAIN.Next();
    dm.adoMAIN.Edit();
    dm.adoMAIN.SetField("TickCount", int64_t{7});
    dm.adoMAIN.Locate("seq_no", 1); // locate posts too
    dm.adoMAIN.Edit();
    dm.adoMAIN.SetField("TickCount", int64_t{99});
    dm.adoMAIN.Cancel();
    EXPECT_EQ(dm.adoMAIN.AsInteger("TickCount"), 42);
  }
  EXPECT_EQ(folder.QueryInt("select TickCount from Script where seq_no = 1"), 42);
  EXPECT_EQ(folder.QueryInt("select TickCount from Script where seq_no = 2"), 7);
}

TEST(DataModule, ScriptReadSwitchesTablesAndRefusesNamesThatAreNotIdentifiers) {
  TGameFolder folder;
  folder.AddScriptRow(Row(1, 80));
  folder.AddRow("script_demo", Row(7, 83));
  TDataModule1 dm(folder.DatabasePath());
  dm.ScriptRead("script_demo");
  EXPECT_EQ(dm.adoMAIN.AsInteger("seq_no"), 7);
  // Table names cannot be bound as SQL parameters, so a name has to be checked before it goes into
  // the statement. The count at the end shows that Script is still there with its row.
  for (const char* bad : {"Script; drop table Script", "missing_table", "x y", "", "1abc"})
    EXPECT_THROW(dm.ScriptRead(bad), EDatabaseError) << bad;
  dm.ScriptRead("Script");
  EXPECT_EQ(folder.QueryInt("select count(*) from Script"), 1);
}

// A row needs both command 83 and a label that is not empty: the second row fails on the label,
// the third on the command.
TEST(DataModule, ComboListsOnlyNamedLabelRows) {
  TGameFolder folder;
  folder.AddScriptRow({{"seq_no", 1}, {"command", 83}, {"label", std::string("start")}});
  folder.AddScriptRow({{"seq_no", 2}, {"command", 83}, {"label", std::string("")}});
  folder.AddScriptRow({{"seq_no", 3}, {"command", 80}, {"label", std::string("not a label")}});
  TDataModule1 dm(folder.DatabasePath());
  EXPECT_EQ(dm.adoCOMBO.RecordCount(), 1);
  EXPECT_EQ(dm.adoCOMBO.AsString("label"), "start");
  EXPECT_EQ(dm.adoSaveLoad.RecordCount(), 24 + 27);
}

TEST(DataModule, MissingFileOrTableIsAnErrorAndCreatesNoFile) {
  TGameFolder folder;
  const std::string missing = (folder.Path() / "none.dat").string();
  // Braces are needed: with parentheses the statement would declare a new variable called missing
  // instead of opening the file.
  EXPECT_THROW(TDataModule1{missing}, EDatabaseError);
  EXPECT_FALSE(std::filesystem::exists(missing));
  folder.Exec("drop table SaveLoad");
  try {
    TDataModule1 dm(folder.DatabasePath());
    FAIL() << "opened without SaveLoad";
  } catch (const EDatabaseError& e) {
    // The message must name the missing table, or the user could not tell what is wrong with the
    // file.
    EXPECT_NE(std::string(e.what()).find("SaveLoad"), std::string::npos) << e.what();
  }
}

TEST(DataModule, EditedLabelsReachThePickerInDevelopmentMode) {
  TGameFolder folder;
  folder.AddScriptRow({{"seq_no", 1}, {"command", 83}, {"label", std::string("")}});
  for (bool bCorvina : {false, true}) {
    // Clears the label that the previous pass stored, so both passes start with an empty picker.
    folder.Exec("update Script set label = ''");
    TDataModule1 dm(folder.DatabasePath());
    ASSERT_EQ(dm.adoCOMBO.RecordCount(), 0);
    // The handler runs inside Post and refills the picker only when bCorvina is true; otherwise
    // the new label is stored but the list stays as it was.
    dm.adoMAIN.AfterPost = [&] { dm.adoMAINAfterPost(dm.adoMAIN, bCorvina); };
    dm.adoMAIN.Edit();
    dm.adoMAIN.SetField("label", std::string(bCorvina ? "dev" : "player"));
    dm.adoMAIN.Post();
    EXPECT_EQ(dm.adoCOMBO.RecordCount(), bCorvina ? 1 : 0);
  }
}

TEST(DataModule, InsertStandsBeforeTheCurrentRowCancelDropsItAndDeleteRemovesTheRow) {
  TGameFolder folder;
  for (int64_t s : {1, 2, 3})
    folder.AddScriptRow(Row(s, 80));
  TDataModule1 dm(folder.DatabasePath());
  TQuery& q = dm.adoMAIN;
  const int seq = q.RequireField("seq_no");
  auto snapshot = [&] {
    std::vector<int64_t> out;
    // ValueAt reads by index and leaves the current row alone, so a snapshot can be taken while an
    // insert is still pending.
    for (int i = 0; i < q.RecordCount(); ++i)
      out.push_back(std::get<int64_t>(q.ValueAt(i, seq)));
    return out;
  };
  // Positions count from 0, so this is the row with seq_no 2. The new row takes its place at index
  // 1, and Cancel makes row 2 current again.
  q.MoveTo(1);
  q.Insert();
  q.SetField("seq_no", int64_t{9});
  EXPECT_EQ(snapshot(), (std::vector<int64_t>{1, 9, 2, 3}));
  q.Cancel();
  EXPECT_EQ(snapshot(), (std::vector<int64_t>{1, 2, 3}));
  EXPECT_EQ(q.AsInteger("seq_no"), 2);

  q.Insert();
  q.SetField("seq_no", int64_t{9});
  q.Post();
  const int64_t rowid = q.RowIdAt(q.RecNo());
  EXPECT_EQ(q.RecNoOfRowId(rowid), 1);
  q.MoveTo(2);
  q.Delete(); // row 2
  EXPECT_EQ(snapshot(), (std::vector<int64_t>{1, 9, 3}));
  // After a delete the row that followed becomes the current one.
  EXPECT_EQ(q.AsInteger("seq_no"), 3);
  // The file sorted by seq_no gives 1, 3, 9, while the open query still shows 1, 9, 3: a posted
  // row stays where it was inserted and is not sorted in.
  EXPECT_EQ(folder.QueryInt("SELECT group_concat(seq_no) = '1,3,9' FROM "
                            "(SELECT seq_no FROM Script ORDER BY seq_no)"),
            1);
}
