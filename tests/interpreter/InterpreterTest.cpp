/*
 * Plays small scripts through the whole game and checks which rows ran, in what order control
 * passed between them and what was reported. A test writes its rows into a temporary game folder,
 * starts the game on it and lets the timer play them. The outcome is read back from the TickCount
 * column, the messages collected by the host and the form's own state. Rows have to be in place
 * before the game starts, because starting also plays them.
 */
#include <gtest/gtest.h>

#include "GameFolder.h"
#include "interpreter/Script.h"

namespace {
// The game is declared after the folder, so it is destroyed first and the database outlives its
// user.
struct Interp : ::testing::Test {
  TGameFolder folder;
  std::unique_ptr<TGame> game;

  void Start() {
    game = std::make_unique<TGame>(folder);
    game->RunTimer();
  }
  // A row that has not run holds -1 here; running it stores a tick count of 0 or more.
  int64_t Tick(int seq) {
    return folder.QueryInt("select TickCount from Script where seq_no = " + std::to_string(seq));
  }
  bool Ran(int seq) { return Tick(seq) >= 0; }
  std::vector<std::string>& Messages() { return game->host.messages; }
};
} // namespace

TEST_F(Interp, UnknownCodesRunInTheSamePass) {
  // Adding 1000 keeps the row numbers positive and distinct: code -3 becomes row 997, code 84 row
  // 1084.
  for (int code : {84, 90, 200, -3})
    folder.AddScriptRow({{"seq_no", code + 1000}, {"command", code}});
  Start();
  EXPECT_EQ(folder.QueryInt("select count(*) from Script where TickCount >= 0"), 4);
  EXPECT_EQ(game->host.passes, 1);
}

TEST_F(Interp, JumpsSkipTheTargetRowAndAMissingTargetGoesOn) {
  // Row 1 jumps to row 3, which is itself skipped, so play goes on at row 4. That one names row
  // 99, which does not exist, and falls through to row 5.
  folder.AddScriptRow({{"seq_no", 1}, {"command", 82}, {"c3", 3}});
  folder.AddScriptRow({{"seq_no", 2}, {"command", 84}});
  folder.AddScriptRow({{"seq_no", 3}, {"command", 84}});
  folder.AddScriptRow({{"seq_no", 4}, {"command", 82}, {"c3", 99}});
  folder.AddScriptRow({{"seq_no", 5}, {"command", 84}});
  Start();
  EXPECT_FALSE(Ran(2));
  EXPECT_FALSE(Ran(3));
  EXPECT_TRUE(Ran(4));
  EXPECT_TRUE(Ran(5));
}

TEST_F(Interp, FlagConditions) {
  // c1, c3 and c5 are flag numbers, and c2, c4 and c6 the values they are compared with. In mode 0
  // the first pair must name a flag and every named pair must match; in mode 1 one matching pair
  // is enough. Flag number 0 means no comparison, so a row of zeros does not jump even though the
  // values would agree. Mode 2 does not jump.
  struct Case {
    int mode, c1, c2, c3, c4, c5, c6;
    bool jumps;
  };
  // Flags: 1 = 5, 2 = 7, everything else 0.
  const Case cases[] = {
      {0, 1, 5, 0, 0, 0, 0, true},  {0, 1, 5, 2, 7, 0, 0, true},  {0, 1, 5, 2, 8, 0, 0, false},
      {0, 0, 0, 2, 7, 0, 0, false}, {0, 1, 6, 0, 0, 0, 0, false}, {1, 1, 6, 2, 7, 0, 0, true},
      {1, 1, 6, 2, 8, 3, 0, true},  {1, 1, 6, 2, 8, 0, 0, false}, {1, 0, 0, 0, 0, 0, 0, false},
      {2, 1, 5, 0, 0, 0, 0, false},
  };
  int seq = 1;
  // Each case takes five rows in a block of ten: two set the flags again, the third tests them,
  // the fourth is the jump target and the fifth follows it. A jump skips the fourth row, so
  // whether that row ran tells the two outcomes apart.
  for (const Case& c : cases) {
    folder.AddScriptRow({{"seq_no", seq}, {"command", 86}, {"c1", 1}, {"c2", 5}});
    folder.AddScriptRow({{"seq_no", seq + 1}, {"command", 86}, {"c1", 2}, {"c2", 7}});
    folder.AddScriptRow({{"seq_no", seq + 2},
                         {"command", 85},
                         {"command_mode", c.mode},
                         {"c1", c.c1},
                         {"c2", c.c2},
                         {"c3", c.c3},
                         {"c4", c.c4},
                         {"c5", c.c5},
                         {"c6", c.c6},
                         {"c7", seq + 3}});
    folder.AddScriptRow({{"seq_no", seq + 3}, {"command", 84}}); // the target: skipped
    folder.AddScriptRow({{"seq_no", seq + 4}, {"command", 84}});
    seq += 10;
  }
  Start();
  seq = 1;
  for (const Case& c : cases) {
    EXPECT_EQ(!Ran(seq + 3), c.jumps) << "case at " << seq;
    EXPECT_TRUE(Ran(seq + 4));
    seq += 10;
  }
}

TEST_F(Interp, FlagArithmeticAndFlagsOutOfRange) {
  folder.AddScriptRow({{"seq_no", 1}, {"command", 86}, {"c1", 4}, {"c2", 10}});
  folder.AddScriptRow(
      {{"seq_no", 2}, {"command", 86}, {"command_mode", 1}, {"c1", 4}, {"c2", -25}});
  // Mode 2 changes nothing and reports nothing: the flag stays at 10 − 25 = -15.
  folder.AddScriptRow({{"seq_no", 3}, {"command", 86}, {"command_mode", 2}, {"c1", 4}, {"c2", 1}});
  folder.AddScriptRow({{"seq_no", 4}, {"command", 86}, {"c1", 101}, {"c2", 1}});
  folder.AddScriptRow({{"seq_no", 5}, {"command", 86}, {"c1", -1}, {"c2", 1}});
  folder.AddScriptRow({{"seq_no", 6}, {"command", 85}, {"c1", 500}, {"c2", 0}, {"c7", 8}});
  folder.AddScriptRow({{"seq_no", 7}, {"command", 84}});
  Start();
  EXPECT_EQ(game->form->Flag[4], -15);
  ASSERT_EQ(Messages().size(), 3u);
  // Searching backwards from position 0 can only match at the start, so this tests the prefix and
  // leaves the rest of the message open.
  EXPECT_EQ(Messages()[0].rfind("Script Error: seq4", 0), 0u) << Messages()[0];
  EXPECT_EQ(Messages()[1].rfind("Script Error: seq5", 0), 0u);
  EXPECT_EQ(Messages()[2].rfind("Script Error: seq6", 0), 0u);
  EXPECT_TRUE(Ran(7)); // reported, not stopped
  // Valid flags run from 0 to 100. The rejected writes to 101 and -1 must not have landed in any
  // of them.
  for (int i = 0; i <= 100; ++i) {
    if (i == 4)
      continue;
    EXPECT_EQ(game->form->Flag[i], 0) << i;
  }
}

TEST_F(Interp, ExecTimeZeroResetsTheClockForAnyCode) {
  folder.AddScriptRow({{"seq_no", 1}, {"command", 80}, {"ExecTime", 0}});
  folder.AddScriptRow({{"seq_no", 2}, {"command", 200}, {"ExecTime", 0}});
  folder.AddScriptRow({{"seq_no", 3}, {"command", 84}, {"ExecTime", 100}});
  Start();
  // The clock has to pass 100 here. Otherwise row 3 would run at 100 even if row 2 had not reset
  // the clock, and the check below would prove nothing.
  game->RunTimer(10); // waiting for the click: the clock runs on
  EXPECT_GT(game->form->Total_Time, 200);
  int32_t clockWhenRow3Ran = -1;
  game->form->TraceRow = [&](const TScriptRow& r) {
    if (r.seq_no == 3)
      clockWhenRow3Ran = game->form->Total_Time;
  };
  game->Click();
  game->RunTimer();
  EXPECT_EQ(clockWhenRow3Ran, 100); // row 2 set the clock back to 0
}

TEST_F(Interp, ARowErrorAndAReadinessFailureBothStopTheRun) {
  // Row 1 places a layer from image 9, which is not loaded: the row error. The run is stopped,
  // but the pass still asks row 2, whose layer is missing: its report; the row stays current.
  folder.AddScriptRow({{"seq_no", 1}, {"command", 12}, {"Image_ID", 5}, {"ID1", 9}});
  folder.AddScriptRow({{"seq_no", 2}, {"command", 13}, {"Image_ID", 6}});
  Start();
  EXPECT_EQ(Messages(),
            (std::vector<std::string>{"seq_no :1 実行中にError!",
                                      "Script Error: seq2描画すべきImageIDが存在しません"}));
  EXPECT_EQ(game->data->adoMAIN.AsInteger("seq_no"), 2);
  EXPECT_FALSE(Ran(2));
  EXPECT_FALSE(game->host.timerEnabled);
}

TEST_F(Interp, PlaceWaitsForItsLayerAndShowLayerModeOneToo) {
  TScript st;
  folder.AddScriptRow({{"seq_no", 1}, {"command", 12}, {"Image_ID", 5}});
  // The game is built but its timer is not run, so row 1 stays current and the test can put the
  // readiness question itself, under several command codes.
  game = std::make_unique<TGame>(folder);
  TImageID* layer = nullptr;
  EXPECT_TRUE(st.NextSeqAgree(*game->form, 12)); // no layer yet
  game->form->Scene.CreateImageID(5, layer);
  layer->Setwait(true);
  EXPECT_FALSE(st.NextSeqAgree(*game->form, 12));
  EXPECT_FALSE(st.NextSeqAgree(*game->form, 13));
  EXPECT_TRUE(st.NextSeqAgree(*game->form, 19)); // mode 0: always
  EXPECT_TRUE(st.NextSeqAgree(*game->form, 14));
  layer->Setwait(false);
  EXPECT_TRUE(st.NextSeqAgree(*game->form, 12));
  EXPECT_TRUE(st.NextSeqAgree(*game->form, 13));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(Interp, WindowReadinessReports) {
  struct Case {
    int command;
    const char* message;
  };
  for (const Case& c : {Case{22, "表示すべきTextIDが存在しません"},
                        {23, "表示すべきTextIDが存在しません"},
                        Case{24, "変更すべきTextIDが存在しません"}}) {
    // A folder and game of its own for each command, so exactly one message can be expected.
    TGameFolder f;
    f.AddScriptRow({{"seq_no", 7}, {"command", c.command}, {"ID1", 3}});
    TGame g(f);
    g.RunTimer();
    ASSERT_EQ(g.host.messages.size(), 1u) << c.command;
    EXPECT_EQ(g.host.messages[0], std::string("Script Error: seq7") + c.message);
  }
}

TEST_F(Interp, SaveSlotWritesByMode) {
  folder.AddScriptRow({{"seq_no", 5},
                       {"command", 87},
                       {"ID1", 3},
                       {"command_mode", 2},
                       {"label", std::string("森の入口")}});
  folder.AddScriptRow(
      {{"seq_no", 6}, {"command", 87}, {"ID1", 4}, {"command_mode", 0}, {"Image_ID", 99}});
  folder.AddScriptRow({{"seq_no", 7}, {"command", 87}, {"ID1", 25}}); // no such slot
  folder.AddScriptRow({{"seq_no", 8}, {"command", 84}});
  // Marks three slots beforehand. Slot 4 shows that mode 0 really clears a picture; 24 and 100
  // show that the bad slot number in row 7 does not spill over into other slots.
  folder.Exec("update SaveLoad set ScreanShot = x'01' where SaveNo in (4, 24, 100)");
  Start();
  EXPECT_EQ(folder.QueryInt("select seq_no from SaveLoad where SaveNo = 3"), 5);
  EXPECT_EQ(folder.QueryInt("select count(*) from SaveLoad where SaveNo = 3 and memo = '森の入口' "
                            "and ScriptName = 'Script'"),
            1);
  // Mode 2: the composed frame as a 32-bit bitmap file.
  EXPECT_EQ(folder.QueryInt("select length(ScreanShot) from SaveLoad where SaveNo = 3"),
            54 + 640 * 480 * 4);
  // Mode 0 without such an image: the picture is cleared.
  EXPECT_EQ(folder.QueryInt("select ScreanShot is null from SaveLoad where SaveNo = 4"), 1);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].rfind("Script Error: seq7", 0), 0u);
  // Slots 24 and 100 keep their mark; slot 4 lost it to row 6.
  EXPECT_EQ(folder.QueryInt("select count(*) from SaveLoad where ScreanShot = x'01'"), 2);
  EXPECT_TRUE(Ran(8));
}

TEST_F(Interp, SwitchingTablesStartsAfterTheRowFound) {
  folder.AddScriptRow(
      {{"seq_no", 1}, {"command", 91}, {"ID1", 20}, {"text_exec", std::string("script_demo")}});
  folder.AddRow("script_demo", {{"seq_no", 10}, {"command", 84}});
  folder.AddRow("script_demo", {{"seq_no", 20}, {"command", 84}});
  folder.AddRow("script_demo", {{"seq_no", 30}, {"command", 86}, {"c1", 1}, {"c2", 9}});
  Start();
  EXPECT_EQ(game->form->table_name, "script_demo");
  // Row 20 is only the place to start from. Rows 10 and 20 stay unplayed and row 30 is the single
  // one to run.
  EXPECT_EQ(folder.QueryInt("select count(*) from script_demo where TickCount >= 0"), 1);
  EXPECT_EQ(folder.QueryInt("select TickCount >= 0 from script_demo where seq_no = 30"), 1);
  EXPECT_TRUE(game->form->bRunEnded);
}

TEST_F(Interp, SwitchingWithIdZeroOrBeyondTheEnd) {
  folder.AddRow("script_demo", {{"seq_no", 10}, {"command", 84}});
  folder.AddRow("script_demo", {{"seq_no", 20}, {"command", 84}});
  folder.AddScriptRow(
      {{"seq_no", 1}, {"command", 91}, {"ID1", 0}, {"text_exec", std::string("script_demo")}});
  Start();
  // An ID of 0 settles on the first row, which is skipped like any row found, so play begins at
  // row 20.
  EXPECT_EQ(folder.QueryInt("select TickCount from script_demo where seq_no = 10"), -1);
  EXPECT_GE(folder.QueryInt("select TickCount from script_demo where seq_no = 20"), 0);

  TGameFolder other;
  other.AddRow("script_demo", {{"seq_no", 10}, {"command", 84}});
  other.AddScriptRow(
      {{"seq_no", 1}, {"command", 91}, {"ID1", 500}, {"text_exec", std::string("script_demo")}});
  TGame g(other);
  g.RunTimer();
  // No row lies at or after 500, so nothing is played and the run counts as ended, without an
  // error.
  EXPECT_EQ(other.QueryInt("select count(*) from script_demo where TickCount >= 0"), 0);
  EXPECT_TRUE(g.form->bRunEnded);
}

TEST_F(Interp, ADatabaseFailureInARowStopsTheRun) {
  folder.AddScriptRow(
      {{"seq_no", 4}, {"command", 91}, {"text_exec", std::string("no_such_table")}});
  folder.AddScriptRow({{"seq_no", 5}, {"command", 84}});
  Start();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "seq_no :4 実行中にError!");
  EXPECT_FALSE(game->host.timerEnabled);
  // Stopping on an error is kept apart from reaching the end of the script: the timer is off, but
  // the run is not marked as ended.
  EXPECT_FALSE(game->form->bRunEnded);
}
