// A new game plays headless as it comes: the run holds at its choice, and each choice plays its
// own branch to the end of the table without a row of the other.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <set>
#include <sstream>

#include "GameFolder.h"
#include "RunTool.h"
#include "authoring/NewGame.h"
#include "authoring/StarterScene.h"
#include "interpreter/CommandCodes.h"

namespace fs = std::filesystem;

namespace {

// The rows a run traced, each once.
std::set<int> RowsRun(const std::string& trace) {
  const std::vector<int> rows = TracedRows(trace);
  return {rows.begin(), rows.end()};
}

// The rows of the scene from the label row `from` up to the next label or the last row.
std::set<int> Branch(int from) {
  std::set<int> rows;
  for (const TScriptRow& r : StarterScene()) {
    if (r.seq_no > from && (r.command == Code::cmdLabel || r.command == 84))
      break;
    if (r.seq_no >= from)
      rows.insert(r.seq_no);
  }
  return rows;
}

const TScriptRow& Row(int command, int nth = 0) {
  for (const TScriptRow& r : StarterScene())
    if (r.command == command && nth-- == 0)
      return r;
  throw std::runtime_error("the starter scene has no such row");
}

} // namespace

TEST(NewGamePlay, TheRunHoldsAtTheChoiceAndEachChoicePlaysOnlyItsBranch) {
  TGameFolder scratch;
  const fs::path root = CreateNewGame(scratch.Path() / "game").folder;
  const auto render = [&root](std::vector<std::string> args) {
    args.insert(args.begin(), {"--dev", "--root", root.string(), "--auto-click"});
    return RunTool("quillet-render", args, root);
  };

  const fs::path frames = scratch.Path() / "frames";
  const TToolRun held = render({"--trace", "--out", frames.string()});
  EXPECT_EQ(held.exitCode, 4) << "it waits for a choice nothing will take";
  EXPECT_EQ(held.err, "") << "no message boxes";
  const std::set<int> before = RowsRun(held.out);
  EXPECT_TRUE(before.contains(Row(Code::cmdAddChoice, 1).seq_no));
  const auto shown = std::distance(fs::directory_iterator(frames), fs::directory_iterator());
  ASSERT_GT(shown, 10);

  // The choices are the second and third lines of the text window (lines of 21 pixels at its
  // font size 16), behind the question's line.
  const TScriptRow& window = Row(Code::cmdCreateTextWindow);
  ASSERT_EQ(window.c5, 16);
  const int x = window.c2 + 40;
  const TScriptRow &first = Row(Code::cmdAddChoice), &second = Row(Code::cmdAddChoice, 1);
  const struct {
    int y;
    int label, other;
  } choices[] = {
      {window.c1 + 21 + 10, first.c3, second.c3},
      {window.c1 + 42 + 10, second.c3, first.c3},
  };
  for (const auto& c : choices) {
    SCOPED_TRACE(c.label);
    const std::string click =
        std::to_string(x) + "," + std::to_string(c.y) + "@" + std::to_string(shown - 1);
    const TToolRun run = render({"--trace", "--click", click});
    EXPECT_EQ(run.exitCode, 0) << "the run ends at the end of the table";
    EXPECT_EQ(run.err, "");
    const std::set<int> rows = RowsRun(run.out);
    for (int seq : Branch(c.label))
      EXPECT_TRUE(rows.contains(seq)) << "row " << seq << " of its branch";
    for (int seq : Branch(c.other))
      EXPECT_FALSE(rows.contains(seq)) << "row " << seq << " of the other branch";
    EXPECT_TRUE(rows.contains(StarterScene().back().seq_no)) << "the last row";
  }
}
