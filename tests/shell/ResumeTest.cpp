// Slots that resume at their page, on a small game: what the quick slot and the other slots
// bring back, what an older save or a changed game brings back instead, and the restores that
// are refused and leave the game as it was.

#include <gtest/gtest.h>

#include "GameFolder.h"
#include "shell/PlayHistory.h"
#include "shell/PositionStore.h"
#include "shell/SaveLoad.h"

namespace {
// Label 10 sets flags 3 and 50 and counts flag 51 up once before each of its two waits; label
// 40 opens a second scene of two waits.
struct ResumeFixture : ::testing::Test {
  TGameFolder folder;
  std::unique_ptr<TGame> game;
  std::unique_ptr<TPlayHistory> history;

  void SetUp() override {
    folder.AddRows("Script",
                   {{{"seq_no", 10}, {"command", 83}, {"label", std::string("a")}},
                    {{"seq_no", 15}, {"command", 86}, {"c1", 3}, {"c2", 33}},
                    {{"seq_no", 16}, {"command", 86}, {"c1", 50}, {"c2", 5}},
                    {{"seq_no", 17}, {"command", 86}, {"command_mode", 1}, {"c1", 51}, {"c2", 1}},
                    {{"seq_no", 20}, {"command", 80}},
                    {{"seq_no", 25}, {"command", 86}, {"command_mode", 1}, {"c1", 51}, {"c2", 1}},
                    {{"seq_no", 30}, {"command", 80}},
                    {{"seq_no", 35}, {"command", 80}},
                    {{"seq_no", 40}, {"command", 83}, {"label", std::string("b")}},
                    {{"seq_no", 50}, {"command", 80}},
                    {{"seq_no", 60}, {"command", 80}}});
    game = std::make_unique<TGame>(folder);
    history = std::make_unique<TPlayHistory>(F());
    Play();    // waiting after row 20
    Advance(); // waiting after row 30: flag 51 counted twice
  }
  TMainForm& F() { return *game->form; }
  TSaveLoad Slots(bool resume = false) { return TSaveLoad(F(), history.get(), resume); }
  int64_t Current() { return game->data->adoMAIN.AsInteger("seq_no"); }
  void Play() { game->RunTimer(5); }
  void Advance() {
    game->Click();
    Play();
  }
  // Waiting after row 30 with flag 51 counted twice: the page saved.
  void ExpectThePageSaved() {
    EXPECT_EQ(Current(), 35);
    EXPECT_TRUE(F().key_wait);
    EXPECT_EQ(F().Flag[3], 33);
    EXPECT_EQ(F().Flag[50], 5);
    EXPECT_EQ(F().Flag[51], 2);
  }
  // Started again at label 10 by the old rule: flags 0–9 as saved, the rest counted afresh.
  void ExpectTheLabelRestart() {
    Play();
    EXPECT_EQ(Current(), 25);
    EXPECT_EQ(F().Flag[3], 33);
    EXPECT_EQ(F().Flag[51], 1);
  }
  std::vector<std::string>& Messages() { return game->host.messages; }
};
} // namespace

TEST_F(ResumeFixture, TheQuickSlotBringsBackThePageWithAllItsFlags) {
  ASSERT_TRUE(Slots().QuickSave());
  const std::optional<TPosition> saved = history->Here();
  ASSERT_TRUE(saved);
  Advance();
  Advance(); // into the second scene
  EXPECT_EQ(Current(), 60);
  ASSERT_TRUE(Slots().QuickLoad());
  ExpectThePageSaved();
  EXPECT_EQ(history->Here(), saved);
  EXPECT_EQ(Messages(), std::vector<std::string>{});
  Advance();
  EXPECT_EQ(Current(), 40); // on from the page, as before
}

TEST_F(ResumeFixture, OtherSlotsResumeThereOnlyWhenThePlayerAsks) {
  ASSERT_TRUE(Slots().SaveData(4, "x"));
  Advance();
  ASSERT_TRUE(Slots(false).LoadData(4));
  ExpectTheLabelRestart();
  ASSERT_TRUE(Slots(true).LoadData(4));
  ExpectThePageSaved();
  // A save made where no position can be taken keeps none: it loads at its label.
  history.reset();
  ASSERT_TRUE(TSaveLoad(F()).SaveData(4, "y"));
  history = std::make_unique<TPlayHistory>(F());
  EXPECT_EQ(folder.QueryInt("SELECT COUNT(*) FROM SavePosition WHERE SaveNo = 5"), 0);
  ASSERT_TRUE(Slots(true).LoadData(4));
  ExpectTheLabelRestart();
  EXPECT_EQ(Messages(), std::vector<std::string>{});
}

// Saves without a position of theirs load as they always did, without a word: one from before
// positions were kept, and one the earlier version wrote over a slot that had one.
TEST_F(ResumeFixture, ASaveWithoutItsPositionLoadsAtItsLabel) {
  for (const char* older : {"DELETE FROM SavePosition",
                            "UPDATE SaveLoad SET SavedAt = '2001-01-01 00:00' WHERE SaveNo = 50"}) {
    SCOPED_TRACE(older);
    ASSERT_TRUE(Slots().QuickSave());
    folder.Exec(older);
    game->data->adoSaveLoad.Close();
    game->data->adoSaveLoad.Open();
    ASSERT_TRUE(Slots().QuickLoad());
    ExpectTheLabelRestart();
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    Advance();
  }
}

// A new version of the game changed a row of the scene, or the stored position is damaged:
// the slot loads at its label, and the player is told why.
TEST_F(ResumeFixture, AChangedSceneOrADamagedPositionLoadsAtTheLabelAndSaysSo) {
  for (const char* change : {"UPDATE Script SET c2 = 7 WHERE seq_no = 25",
                             "UPDATE SavePosition SET Position = x'51504f5301'"}) {
    SCOPED_TRACE(change);
    ASSERT_TRUE(Slots().QuickSave());
    folder.Exec(change);
    ASSERT_TRUE(Slots().QuickLoad());
    ASSERT_EQ(Messages().size(), 1u);
    Messages().clear();
    ExpectTheLabelRestart();
    Advance();
  }
}

// The table or the first row of the position is gone: nothing is loaded, the game goes on.
TEST_F(ResumeFixture, ARestoreWithoutItsTableOrRowIsRefused) {
  for (const char* loss :
       {"DELETE FROM Script WHERE seq_no = 10", "ALTER TABLE Script RENAME TO Elsewhere"}) {
    SCOPED_TRACE(loss);
    ASSERT_TRUE(Slots().QuickSave());
    folder.Exec(loss);
    EXPECT_FALSE(Slots().QuickLoad());
    EXPECT_EQ(Messages().size(), 1u);
    Messages().clear();
    ExpectThePageSaved();
    EXPECT_TRUE(game->host.timerEnabled);
    EXPECT_TRUE(history->CanStepBack());
  }
}

// A position whose inputs the run cannot follow (a choice that never shows) is not reached:
// the scene starts from its label, with the flags it had there.
TEST_F(ResumeFixture, AReplayThatCannotReachThePageStartsTheScene) {
  std::optional<TPosition> p = history->Here();
  ASSERT_TRUE(p);
  p->Inputs.push_back({p->Passes, TRunInputKind::Choice, 9});
  EXPECT_EQ(history->Load(*p), TRestoreResult::FellBack);
  EXPECT_EQ(Messages().size(), 1u);
  Play();
  EXPECT_EQ(Current(), 25);
  EXPECT_EQ(F().Flag[51], 1);
  EXPECT_EQ(F().Flag[50], 5);
}

TEST_F(ResumeFixture, StepsBackGoNoFurtherThanTheHistoryKeeps) {
  Advance();
  Advance(); // waiting in scene b: three pages behind
  history->SetMaxPages(2);
  ASSERT_EQ(history->StepBack(), TRestoreResult::Restored);
  EXPECT_EQ(Current(), 40);
  ASSERT_EQ(history->StepBack(), TRestoreResult::Restored);
  ExpectThePageSaved();
  EXPECT_FALSE(history->CanStepBack());
  EXPECT_EQ(history->StepBack(), TRestoreResult::Refused);
  ASSERT_EQ(history->StepForward(), TRestoreResult::Restored);
  ASSERT_EQ(history->StepForward(), TRestoreResult::Restored);
  EXPECT_EQ(Current(), 60);
  EXPECT_FALSE(history->SteppedBack());
}

TEST_F(ResumeFixture, ErasingASlotForgetsItsPosition) {
  ASSERT_TRUE(Slots().SaveData(0, "x"));
  EXPECT_EQ(folder.QueryInt("SELECT COUNT(*) FROM SavePosition WHERE SaveNo = 1"), 1);
  ASSERT_TRUE(Slots().EraseData(0));
  EXPECT_EQ(folder.QueryInt("SELECT COUNT(*) FROM SavePosition WHERE SaveNo = 1"), 0);
}
