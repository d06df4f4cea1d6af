// The demo folder in development mode: its archives' entries lie beside them as loose files, so
// a writer's run reads the same pictures and waves as the player's.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "RunTool.h"
#include "archive/QDArc.h"
#include "base/Encoding.h"

namespace fs = std::filesystem;

namespace {

const fs::path DemoFolder = fs::path(QUILLET_BINARY_DIR) / "demo";

TEST(DemoLooseFiles, EveryArchiveEntryLiesBesideItWithTheSameBytes) {
  int entries = 0;
  for (const char* archive : {"bg.qda", "chara.qda", "fx.qda", "se.qda"}) {
    std::ifstream in(DemoFolder / archive, std::ios::binary);
    const TQDADirectory dir = ReadQDADirectory(in);
    for (const TQDADataHeader& entry : dir.Entries) {
      const std::string name = Cp932ToUtf8(entry.ID);
      SCOPED_TRACE(std::string(archive) + " / " + name);
      EXPECT_EQ(ReadFileBytes(DemoFolder / name), ReadQDAEntry(in, dir, entry));
      ++entries;
    }
  }
  EXPECT_GT(entries, 10);
}

TEST(DemoLooseFiles, DevelopmentModeRunsTheSameRowsAsThePlayer) {
  // Each run plays a fresh copy: a run writes its read marks into quillet.dat.
  auto play = [](bool dev) {
    const fs::path root = fs::path(::testing::TempDir()) /
                          ("demo_dev_" + std::to_string(getpid()) + (dev ? "_dev" : "_player"));
    fs::remove_all(root);
    fs::copy(DemoFolder, root, fs::copy_options::recursive);
    std::vector<std::string> args{"--root", root.string(), "--auto-click", "--trace"};
    if (dev)
      args.push_back("--dev");
    TToolRun run = RunTool("quillet-render", args, root);
    fs::remove_all(root);
    return run;
  };
  const TToolRun player = play(false);
  const TToolRun writer = play(true);
  EXPECT_EQ(writer.err.find("Error"), std::string::npos) << writer.err;
  EXPECT_EQ(writer.exitCode, player.exitCode);
  EXPECT_NE(player.out.find("row "), std::string::npos);
  EXPECT_EQ(writer.out, player.out);
}

} // namespace
