#include <gtest/gtest.h>

#include "GameFolder.h"
#include "shell/GridNavigation.h"
#include "text/SelectID.h"

namespace {
// Labels 10, 30 and 50 open three sections; each section waits for a click.
struct Navigation : ::testing::Test {
  TGameFolder folder;
  std::unique_ptr<TGame> game;

  void SetUp() override {
    for (int section : {10, 30, 50}) {
      folder.AddScriptRow({{"seq_no", section}, {"command", 83}, {"label", std::string("s")}});
      folder.AddScriptRow({{"seq_no", section + 5}, {"command", 86}, {"c1", 1}, {"c2", section}});
      folder.AddScriptRow({{"seq_no", section + 10}, {"command", 80}});
    }
    folder.AddScriptRow({{"seq_no", 70}, {"command", 84}});
    game = std::make_unique<TGame>(folder);
  }
  int64_t Current() { return game->data->adoMAIN.AsInteger("seq_no"); }
  void RunToNextWait() {
    game->Click();
    game->RunTimer(5);
  }
};
} // namespace

TEST_F(Navigation, NextSkipGoesToTheNextReadLabelAndResetsTheFlags) {
  game->RunTimer(5); // waits in section 10, after row 20
  RunToNextWait();   // section 30 read
  RunToNextWait();   // section 50 read, waiting before row 70
  game->form->mn_SkipToStartClick();
  game->RunTimer(5);
  EXPECT_EQ(Current(), 30); // waiting after row 20 again
  // The current row, label 30, is not a target: the run restarts at label 50, which runs first.
  game->form->mn_NextSkipClick();
  game->RunTimer(5);
  EXPECT_EQ(game->form->Flag[1], 50);
  EXPECT_EQ(Current(), 70);
}

TEST_F(Navigation, NextSkipFromAReadLabelAndWithoutOneAhead) {
  game->RunTimer(5);
  RunToNextWait(); // section 30 read
  game->form->mn_SkipToStartClick();
  game->RunTimer(5);
  game->data->adoMAIN.Locate("seq_no", 30); // standing on a read label
  game->form->mn_NextSkipClick();           // label 50 is unread: nothing ahead
  EXPECT_EQ(Current(), 30);                 // back where it was, resumed without a reset
  EXPECT_TRUE(game->host.timerEnabled);
  EXPECT_EQ(game->form->RunPanel.btnExecCaption, "実行中!");
}

TEST_F(Navigation, BeforeSkipGoesToTheStartOfThePreviousSection) {
  game->RunTimer(5);
  RunToNextWait();
  RunToNextWait(); // all three sections read; waiting in section 50
  ASSERT_EQ(Current(), 70);
  game->form->mn_BeforeSkipClick(); // back to label 50, then to label 30: the previous section
  game->RunTimer(5);
  EXPECT_EQ(game->form->Flag[1], 30);
  EXPECT_EQ(Current(), 50);

  game->data->adoMAIN.Locate("seq_no", 15);
  game->form->mn_BeforeSkipClick(); // in the first section: resume at its start, no reset
  EXPECT_EQ(Current(), 10);
  EXPECT_EQ(game->form->Flag[1], 30);
}

TEST_F(Navigation, ReturnToTheOpeningAlwaysRunsTheTableScript) {
  folder.AddRow("script_demo", {{"seq_no", 1}, {"command", 80}});
  game->form->table_name = "script_demo";
  game->form->ScriptRead();
  game->form->mn_ReturnOpeningClick();
  EXPECT_EQ(game->form->table_name, "script");
  game->RunTimer(5);
  EXPECT_EQ(Current(), 30);
}

TEST_F(Navigation, ClicksTakeChoicesFirstLaterOnesWinningAndEdgesOutside) {
  game->RunTimer(5);
  auto add = [&](int id, TRect rect, int flag, int label) {
    auto choice = std::make_unique<TSelectID>();
    choice->ID = id;
    choice->flagID = 2;
    choice->flag = flag;
    choice->go_Label = label;
    choice->SelectRect = rect;
    game->form->Scene.SelectIDList.push_back(std::move(choice));
  };
  add(0, {100, 100, 200, 120}, 7, 50);
  add(1, {150, 110, 250, 130}, 8, 0);
  game->Click(200, 125); // inside choice 1 only: no jump, the flag set
  EXPECT_EQ(game->form->Flag[2], 8);
  EXPECT_TRUE(game->form->Scene.SelectIDList.empty());
  EXPECT_EQ(game->host.mouseRemovals, 1);

  add(0, {100, 100, 200, 120}, 7, 50);
  add(1, {150, 110, 250, 130}, 8, 0);
  game->Click(160, 115); // the overlap: the later choice wins
  EXPECT_EQ(game->form->Flag[2], 8);
  add(0, {100, 100, 200, 120}, 7, 50);
  game->Click(200, 110); // the right edge is outside: an ordinary click
  EXPECT_EQ(game->form->Scene.SelectIDList.size(), 1u);
  game->Click(100, 100); // the top-left corner is inside: jump to row 50
  EXPECT_EQ(game->form->Flag[2], 7);
  EXPECT_EQ(Current(), 50);
}

TEST(GridNavigation, StepsToTheLabelRowBeforeOrAfterIgnoringReadMarks) {
  TGameFolder folder;
  for (auto [seq, command] : {std::pair{1, 83}, {2, 84}, {3, 83}, {4, 84}, {5, 84}})
    folder.AddScriptRow({{"seq_no", seq}, {"command", command}});
  TDataModule1 data(folder.DatabasePath());
  TQuery& q = data.adoSub;
  q.Locate("seq_no", 3);
  actAfterLabelExecute(q); // no label after row 3: the end
  EXPECT_TRUE(q.Eof());
  q.Locate("seq_no", 3);
  actBeforeLabelExecute(q); // the row it was on is not the result
  EXPECT_EQ(q.AsInteger("seq_no"), 1);
  actAfterLabelExecute(q);
  EXPECT_EQ(q.AsInteger("seq_no"), 3);
  actBeforeLabelExecute(q);
  actBeforeLabelExecute(q); // at the start already
  EXPECT_EQ(q.AsInteger("seq_no"), 1);
  q.Close();
  actAfterLabelExecute(q); // closed: nothing
  EXPECT_FALSE(q.Active());
}

TEST(Input, ClicksMadeWhileBusyCountOnce) {
  TGameFolder folder;
  for (int seq = 1; seq <= 6; ++seq)
    folder.AddScriptRow({{"seq_no", seq}, {"command", seq % 2 ? 80 : 84}});
  TGame game(folder);
  game.RunTimer(3); // waiting after row 1
  for (int i = 0; i < 3; ++i)
    game.host.QueueClick(10, 10); // three clicks while the program was busy
  game.RunTimer(3);
  EXPECT_EQ(folder.QueryInt("select count(*) from Script where TickCount >= 0"), 3);
  EXPECT_TRUE(game.form->key_wait); // waiting after row 3, not beyond
}
