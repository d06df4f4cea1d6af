// The run group's handlers on a development-mode game: runs from a picked label to the stop
// line, continue, jump and the keys of the lines, reload, frame files, and the layer trees that
// follow the run.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "LayeredScript.h"
#include "authoring/LayerRows.h"
#include "authoring/RunControls.h"
#include "graphics/Bmp.h"

namespace fs = std::filesystem;

namespace {

TRowSpec Row(int64_t seq, int64_t command) { return {{"seq_no", seq}, {"command", command}}; }
TRowSpec HideAll(int64_t seq) { return {{"seq_no", seq}, {"command", 19}, {"command_mode", 0}}; }

// A row counts as run once its TickCount is 0 or more; a row that has not run keeps a negative
// value. Only the eight numbers 10 to 80 are probed, and any exception from the query just leaves
// that number out. A misspelt table name therefore gives an empty list and no error.
std::vector<int64_t> ReadRows(TGameFolder& folder, const std::string& table = "Script") {
  std::vector<int64_t> rows;
  for (int64_t seq : {10, 20, 30, 40, 50, 60, 70, 80})
    try {
      if (folder.QueryInt("select TickCount from " + table +
                          " where seq_no = " + std::to_string(seq)) >= 0)
        rows.push_back(seq);
    } catch (const std::exception&) {
    }
  return rows;
}

// Keeps the order of LayerRows, so a comparison with a list of ids also checks the order of the
// tree.
std::vector<int32_t> Ids(const TLayerTreeView& view) {
  std::vector<int32_t> ids;
  for (const TLayerRow& r : LayerRows(view))
    ids.push_back(r.ID);
  return ids;
}

class RunControlsTest : public ::testing::Test {
protected:
  // The script rows go in before the game is opened on the folder. HideAll has the highest number,
  // so it runs only when a run is allowed past row 70.
  void SetUp() override {
    AddLayeredOpening(folder);
    folder.AddScriptRow(HideAll(80));
    game = std::make_unique<TGame>(folder, true);
    run = std::make_unique<TRunControls>(*game->form);
  }
  TMainForm& F() { return *game->form; }
  // -1 stands for no current row, a value that no test expects, so a lost row shows up as a failed
  // comparison.
  int64_t Current() { return run->CurrentSeqNo().value_or(-1); }

  // The order matters at the end of a test: members are destroyed from the last to the first, so
  // the controls go before the form they refer to, and the game goes before its folder.
  TGameFolder folder;
  std::unique_ptr<TGame> game;
  std::unique_ptr<TRunControls> run;
};

TEST_F(RunControlsTest, ARunFromAPickedLabelStopsAtTheStopLineAndContinueGoesOnWithTheTrees) {
  const std::vector<TLabelItem> labels = run->LabelItems();
  ASSERT_EQ(labels, (std::vector<TLabelItem>{{10, "はじめ"}, {30, "なかほど"}}));
  EXPECT_EQ(run->cmbStartSeqDropDown(), (TPickerPlace{3, 200, false}));
  // Picking a label does two things at once: it writes 30 into the start line and moves the main
  // query to row 30, before any run starts.
  run->PickLabel(labels[1].Seq_No);
  EXPECT_EQ(run->cmbStartSeqCloseUp(), (TPickerPlace{120, 20, true}));
  EXPECT_EQ(F().RunPanel.edtStartSeq, "30");
  EXPECT_EQ(Current(), 30);

  F().RunPanel.edtStopSeq = "50"; // the stop line's row runs, the next one does not
  // The click sets the caption, and the rows are then worked off in RunTimer. That is why the
  // running caption has to be checked between the two calls.
  F().btnExecClick();
  EXPECT_EQ(F().RunPanel.btnExecCaption, "実行中");
  game->RunTimer();
  EXPECT_EQ(ReadRows(folder), (std::vector<int64_t>{30, 40, 50}));
  EXPECT_EQ(F().RunPanel.btnExecCaption, "実行");
  EXPECT_EQ(Ids(F().Scene.Views.trvVisible), (std::vector<int32_t>{3}));
  // The run halts with the query on the first row that has not run: 50 was the last to run, so 60
  // is current. Continue relies on this position.
  EXPECT_EQ(Current(), 60);

  F().RunPanel.edtStopSeq = "70";
  // Continue starts from the current row, 60, although the start line still says 30. With the stop
  // line at 70 it adds just rows 60 and 70 to those already run.
  run->btnContionueClick();
  EXPECT_EQ(F().RunPanel.btnExecCaption, "実行中!");
  game->RunTimer();
  EXPECT_EQ(ReadRows(folder), (std::vector<int64_t>{30, 40, 50, 60, 70}));
  EXPECT_EQ(Ids(F().Scene.Views.trvVisible), (std::vector<int32_t>{3, 12}));
  EXPECT_EQ(LayerRows(F().Scene.Views.trvVisible)[1].Text, "12: p.bmp");

  // With the start-up stop line the rest of the table runs: every layer hides.
  F().RunPanel.edtStopSeq = "30000000";
  run->btnContionueClick();
  game->RunTimer();
  EXPECT_TRUE(F().bRunEnded);
  EXPECT_TRUE(F().Scene.Views.trvVisible.Nodes().empty());
  // The hidden tree may hold more layers than the two that were visible, so the test looks for 3
  // and 12 in it and checks the ascending order, and does not compare the whole list.
  const std::vector<int32_t> hidden = Ids(F().Scene.Views.trvInVisible);
  EXPECT_TRUE(std::is_sorted(hidden.begin(), hidden.end()));
  for (int32_t id : {3, 12})
    EXPECT_NE(std::find(hidden.begin(), hidden.end(), id), hidden.end()) << id;
}

TEST_F(RunControlsTest, StopHaltsARunAndContinueResumesWithEveryLayerInPlace) {
  F().RunPanel.edtStopSeq = "30000000";
  F().btnExecClick();
  // Stop after the first pass, as the button does from inside the loop's message pump.
  game->host.AtNextPump([this] { run->btnStopClick(); });
  game->RunTimer();
  const std::vector<int64_t> before = ReadRows(folder);
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(F().limit_Seq, -1);
  EXPECT_EQ(F().RunPanel.btnExecCaption, "実行");
  // The layer count is taken before Continue and compared right after the click, before the timer
  // runs. A Continue that cleared the scene would show here, while later rows could fill it again
  // and hide the loss.
  const size_t layers = F().Scene.ImageIDList.size();
  run->btnContionueClick();
  EXPECT_EQ(F().Scene.ImageIDList.size(), layers);
  game->RunTimer();
  EXPECT_EQ(ReadRows(folder).size(), 8u);
}

TEST_F(RunControlsTest, KeysInTheLinesMoveTheFocusOrJumpToTheStartLine) {
  F().RunPanel.edtStartSeq = "40";
  F().RunPanel.edtStopSeq = "60";
  const struct {
    bool stopLine;
    int key;
    TFocusMove focus;
    int64_t row; // current row afterwards
  } cases[] = {
      {false, kKeyDown, TFocusMove::StopLine, 10}, {false, kKeyUp, TFocusMove::None, 10},
      {false, 'A', TFocusMove::None, 10},          {false, kKeyReturn, TFocusMove::None, 40},
      {true, kKeyUp, TFocusMove::StartLine, 10},   {true, kKeyDown, TFocusMove::None, 10},
      {true, kKeyReturn, TFocusMove::None, 40}, // the start line, not the stop line
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.stopLine) + " key " + std::to_string(c.key));
    // Back to row 10 before each key, so that a jump made by the case before cannot pass for the
    // result of this one.
    game->data->adoMAIN.First();
    EXPECT_EQ(c.stopLine ? run->edtStopSeqKeyDown(c.key) : run->edtStartSeqKeyDown(c.key), c.focus);
    EXPECT_EQ(Current(), c.row);
  }
}

// 35 lies between two rows, and the jump does not settle for a neighbour. Text that is no number
// is ignored here without an exception, unlike in the number boxes that a run reads.
TEST_F(RunControlsTest, JumpToAStartLineThatMatchesNoRowLeavesTheRow) {
  game->data->adoMAIN.Locate("seq_no", 30);
  for (const char* text : {"35", "abc", ""}) {
    F().RunPanel.edtStartSeq = text;
    run->btnJumpClick();
    EXPECT_EQ(Current(), 30) << text;
  }
}

TEST_F(RunControlsTest, ANumberBoxThatIsNoIntegerStartsNothing) {
  // The loop goes over pointers to the two boxes. The panel is set back to its defaults each time,
  // so one box alone is bad. "12x" shows that leading digits are not enough.
  for (auto box : {&TRunPanel::edtStopSeq, &TRunPanel::edtDTime}) {
    F().RunPanel = TRunPanel{};
    F().RunPanel.*box = "12x";
    // Cleared by hand, so the check below proves that neither click switched the timer on before
    // it threw.
    game->host.timerEnabled = false;
    EXPECT_THROW(F().btnExecClick(), std::exception);
    EXPECT_THROW(run->btnContionueClick(), std::exception);
    EXPECT_FALSE(game->host.timerEnabled);
    EXPECT_TRUE(ReadRows(folder).empty());
  }
}

TEST_F(RunControlsTest, ReloadKeepsTheRowOnlyForTheSameNameInTheSameCase) {
  folder.AddRow("script_b", Row(5, 84));
  folder.AddRow("script_b", Row(30, 84));
  // The cases build on each other, because each reload starts from the table that the case before
  // left open. The second case differs from the name then in use by its case alone, and that is
  // enough to lose the row.
  const struct {
    std::string table;
    int64_t row;
  } cases[] = {
      {"Script", 30},   // the same name: back to the remembered row
      {"script", 10},   // the start-up entry against "Script": another name, the first row
      {"script_b", 5},  // another table: its first row
      {"script_b", 30}, // that table again
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table);
    // Each of the tables has a row 30, so ending on 10 or 5 can only come from going to the first
    // row, and ending on 30 from the remembered one.
    game->data->adoMAIN.Locate("seq_no", 30);
    EXPECT_TRUE(run->btnReloadMainScriptClick(c.table));
    EXPECT_EQ(F().table_name, c.table);
    EXPECT_EQ(Current(), c.row);
  }
  // The picker now lists the labels of the reloaded table (it has none).
  EXPECT_TRUE(run->LabelItems().empty());
}

TEST_F(RunControlsTest, ReloadRefusesANameThatIsNoIdentifierAndFailsOnAMissingTable) {
  for (const char* bad : {"", "Script; drop table Script", "a-b", "Script "}) {
    EXPECT_FALSE(run->btnReloadMainScriptClick(bad)) << bad;
    EXPECT_EQ(F().table_name, "Script");
  }
  // One message for each of the four refused names.
  EXPECT_EQ(game->host.messages.size(), 4u);
  game->data->adoMAIN.Locate("seq_no", 30);
  // This name is a valid identifier, so it passes the name check and fails only when the table is
  // opened. That is why it throws, where the names above return false with a message.
  EXPECT_THROW(run->btnReloadMainScriptClick("nosuch"), std::exception);
  // The main query stays on the table it had, and the run table's name with it.
  EXPECT_TRUE(game->data->adoMAIN.Active());
  EXPECT_EQ(F().table_name, "Script");
  EXPECT_EQ(Current(), 30);
  // Reloading the old name still returns to row 30, so the failed attempt did not disturb the
  // remembered name either.
  EXPECT_TRUE(run->btnReloadMainScriptClick("Script"));
  EXPECT_EQ(Current(), 30);
}

TEST_F(RunControlsTest, FrameOutputWritesNumberedFilesAndExecRestartsTheCount) {
  fs::create_directory(folder.Path() / "Movie");
  F().RunPanel.edtSaveBMP = "take";
  run->ckbSaveBMPClick(true);
  F().btnExecClick();
  game->RunTimer();
  EXPECT_TRUE(fs::exists(folder.Path() / "Movie" / "take_00000.bmp"));
  const int written = F().OutputFileNo;
  // Without this guard the later comparisons could pass on a run that wrote no file.
  ASSERT_GT(written, 0);
  // While frames go to files, none is presented on the host's screen.
  EXPECT_EQ(game->host.framesPresented, 0);
  EXPECT_EQ(ReadBmpFile((folder.Path() / "Movie" / "take_00000.bmp").string()).Width(), 640);
  // The run before has left the query further down the table. Continue starts at the current row,
  // so it needs this rewind to have rows to run.
  game->data->adoMAIN.First();
  run->btnContionueClick(); // carries on counting
  game->RunTimer();
  EXPECT_GT(F().OutputFileNo, written);
  game->data->adoMAIN.First();
  F().btnExecClick(); // starts again at 00000
  // Read before RunTimer is called, so the 0 is the reset made by the click itself.
  EXPECT_EQ(F().OutputFileNo, 0);
}

// Five digits are a minimum width and not a limit. Up to 99999 the names sort as text in frame
// order; from 100000 on they no longer do.
TEST(FrameFileName, PadsToFiveDigitsAndWritesLongerNumbersWhole) {
  const struct {
    int32_t number;
    const char* name;
  } cases[] = {{0, "Movie/s_00000.bmp"},
               {42, "Movie/s_00042.bmp"},
               {99999, "Movie/s_99999.bmp"},
               {123456, "Movie/s_123456.bmp"}};
  for (const auto& c : cases)
    EXPECT_EQ(TMainForm::FrameFileName("s", c.number), c.name);
}

} // namespace
