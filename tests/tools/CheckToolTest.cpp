// quillet-check, run as a writer runs it before shipping a game folder.

#include <gtest/gtest.h>

#include "GameFolder.h"
#include "RunTool.h"

TEST(CheckTool, FindsTheDemoCleanAndAFaultWithItsRow) {
  const TToolRun demo =
      RunTool("quillet-check", {"--root", std::string(QUILLET_BINARY_DIR) + "/demo"}, ".");
  EXPECT_EQ(demo.exitCode, 0) << demo.err;
  EXPECT_EQ(demo.out, "");

  TGameFolder game;
  game.AddScriptRow({{"seq_no", 7}, {"command", 82}, {"c3", 99}});
  const TToolRun faulty = RunTool("quillet-check", {"--root", game.Path().string()}, ".");
  EXPECT_EQ(faulty.exitCode, 1) << faulty.err;
  EXPECT_EQ(faulty.out, "Script:7: jump target row 99: no row has it\n");

  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{}, {"--root"}, {"--root", "a", "--root", "b"}, {"--fast"}}) {
    const TToolRun r = RunTool("quillet-check", bad, ".");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("usage"), std::string::npos);
  }
}

// A check reads the folder and changes nothing in it: a database in WAL mode keeps no -wal or
// -shm of the check's making.
TEST(CheckTool, LeavesNoJournalFilesInTheGameFolder) {
  TGameFolder game;
  game.Exec("PRAGMA journal_mode = WAL");
  game.AddScriptRow({{"seq_no", 1}, {"command", 84}});
  for (const char* side : {"-wal", "-shm"})
    ASSERT_FALSE(std::filesystem::exists(game.DatabasePath() + side)) << side;
  const TToolRun r = RunTool("quillet-check", {"--root", game.Path().string()}, ".");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  for (const char* side : {"-wal", "-shm"})
    EXPECT_FALSE(std::filesystem::exists(game.DatabasePath() + side)) << side;
}
