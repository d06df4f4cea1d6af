// The game of the writer's guide (docs/writing.md), made as the guide makes it, passes the game
// check, plays as the guide says — held at its choice, each branch alone to the end — and plays
// the same once published, in player mode.

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "GameFolder.h"
#include "GuidePlay.h"

namespace fs = std::filesystem;

namespace {

// The rows a run traced, each once.
std::set<int> RowsRun(const std::string& trace) {
  const std::vector<int> rows = TracedRows(trace);
  return {rows.begin(), rows.end()};
}

// The traced rows in [from, to).
std::set<int> Between(const std::set<int>& rows, int from, int to) {
  return {rows.lower_bound(from), rows.lower_bound(to)};
}

struct GuideGame : ::testing::Test {
  void SetUp() override {
    MakeGuideGame(game);
    const TToolRun publish =
        RunTool("quillet-publish", {"--root", game.string(), "--out", dist.string()}, here);
    ASSERT_EQ(publish.exitCode, 0) << publish.out << publish.err;
  }
  TGameFolder scratch;
  const fs::path here = scratch.Path(), game = here / "game", dist = here / "dist";
};

TEST_F(GuideGame, TheWritersFolderAndThePublishedOnePassTheGameCheck) {
  for (const auto& [root, mode] : {std::pair{game, "--dev"}, std::pair{dist, ""}}) {
    std::vector<std::string> args{"--root", root.string()};
    if (*mode)
      args.push_back(mode);
    const TToolRun check = RunTool("quillet-check", args, here);
    EXPECT_EQ(check.exitCode, 0) << root << ":\n" << check.out << check.err;
  }
}

TEST_F(GuideGame, TheStoryHoldsAtItsChoiceAndEachBranchPlaysAloneToTheEnd) {
  using namespace guide;
  const std::string starter = StarterChoicePoint(0);
  for (const bool dev : {true, false}) {
    SCOPED_TRACE(dev ? "the writer's folder, development mode" : "the published folder");
    const fs::path root = dev ? game : dist;
    const TToolRun held = PlayGuide(root, {starter}, dev, {"--trace"});
    EXPECT_EQ(held.exitCode, 4) << "nothing takes the guide's choice";
    EXPECT_EQ(held.err, "") << "no message boxes";
    const std::set<int> before = RowsRun(held.out);
    EXPECT_TRUE(before.contains(kScene));
    EXPECT_TRUE(before.contains(kHold - 10)) << "the second choice is shown";
    EXPECT_TRUE(Between(before, kHold, kEnd + 1).empty()) << "and nothing runs past the hold";

    // After the choice, exactly the rows of its branch run: the forest's jump carries it past
    // the river's rows and the row where both end.
    const struct {
      int choice;
      std::set<int> rows;
    } branches[] = {
        {0, {kForest, kForest + 10, kForest + 20, kForest + 30, kForestJump}},
        {1, {kRiver, kRiver + 10, kRiver + 20, kRiver + 30, kEnd}},
    };
    for (const auto& b : branches) {
      SCOPED_TRACE(b.choice);
      const TToolRun run = PlayGuide(root, {starter, GuideChoicePoint(b.choice)}, dev, {"--trace"});
      EXPECT_EQ(run.exitCode, 0) << "the run ends at the end of the table";
      EXPECT_EQ(run.err, "");
      EXPECT_EQ(Between(RowsRun(run.out), kForest, kEnd + 1), b.rows);
    }
  }
}

} // namespace
