// quillet-check, run as a writer runs it before shipping a game folder.

#include <gtest/gtest.h>

#include "GameFolder.h"
#include "RunTool.h"

TEST(CheckTool, FindsTheDemoCleanAndAFaultWithItsRow) {
  TGameFolder scratch; // where the writer's shell stands: none of the games checked
  const TToolRun demo = RunTool(
      "quillet-check", {"--root", std::string(QUILLET_BINARY_DIR) + "/demo"}, scratch.Path());
  EXPECT_EQ(demo.exitCode, 0) << demo.err;
  EXPECT_EQ(demo.out, "");

  TGameFolder game;
  game.AddScriptRow({{"seq_no", 7}, {"command", 82}, {"c3", 99}});
  const TToolRun faulty =
      RunTool("quillet-check", {"--root", game.Path().string()}, scratch.Path());
  EXPECT_EQ(faulty.exitCode, 1) << faulty.err;
  EXPECT_EQ(faulty.out, "Script:7: jump target row 99: no row has it\n");

  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{}, {"--root"}, {"--root", "a", "--root", "b"}, {"--fast"}}) {
    const TToolRun r = RunTool("quillet-check", bad, scratch.Path());
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("usage"), std::string::npos);
  }
}
