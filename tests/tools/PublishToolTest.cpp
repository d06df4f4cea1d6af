// quillet-publish run as a writer runs it, and the published folder played by the headless
// player as a player's program reads it.

#include <gtest/gtest.h>

#include <unistd.h>

#include "GameFolder.h"
#include "RunTool.h"
#include "WritersFolder.h"

namespace fs = std::filesystem;

namespace {

TEST(PublishTool, ThePublishedFolderPlaysToTheEndAsTheWritersDidInDevelopmentMode) {
  TGameFolder writer, shelf, here; // each tool run says what it said in its own work folder
  MakeWritersFolder(writer);
  const std::string dist = (shelf.Path() / "dist").string();
  const TToolRun publish =
      RunTool("quillet-publish", {"--root", writer.Path().string(), "--out", dist}, here.Path());
  ASSERT_EQ(publish.exitCode, 0) << publish.out << publish.err;
  EXPECT_EQ(publish.err, "");
  // Each piece is searched for by itself, so their order in the output is not checked.
  for (const char* line : {"Copying quillet.dat", "Packing graphics.qda (2 files)\n",
                           "Packing chara.qda (1 file)\n", "Copying game.ini, CD/\n", "Published "})
    EXPECT_NE(publish.out.find(line), std::string::npos) << line << " in\n" << publish.out;

  const TToolRun check = RunTool("quillet-check", {"--root", dist}, here.Path());
  EXPECT_EQ(check.exitCode, 0) << check.out;
  // The published folder is played without --dev and the writer's with it; the other options are
  // the same, so the two traces can be compared whole.
  const TToolRun player =
      RunTool("quillet-render", {"--root", dist, "--auto-click", "--trace"}, here.Path());
  const TToolRun writers =
      RunTool("quillet-render",
              {"--root", writer.Path().string(), "--dev", "--auto-click", "--trace"}, here.Path());
  EXPECT_EQ(player.exitCode, 0) << player.err;
  EXPECT_EQ(player.err, "") << "no message boxes";
  EXPECT_NE(player.out.find("row 20 1\n"), std::string::npos);
  // A traced row shows its seq_no and then its command. After row 130 the numbers start again at
  // 10, which marks the move to the second table, and the unbroken text shows that no other row
  // was traced between them.
  EXPECT_NE(player.out.find("row 130 91\nrow 10 1\nrow 20 80\n"), std::string::npos)
      << "the second table is played to its end:\n"
      << player.out;
  EXPECT_EQ(player.out, writers.out);
}

TEST(PublishTool, EveryFaultIsPrintedOnceWithItsRowAndNothingIsMade) {
  TGameFolder writer, shelf, here;
  // Two faults of different kinds: row 5 names a picture that does not exist, and row 6 jumps to
  // row 99, which the table lacks.
  writer.AddRows("Script", {{{"seq_no", 5}, {"command", 1}, {"text_exec", std::string("gone.bmp")}},
                            {{"seq_no", 6}, {"command", 82}, {"c3", 99}}});
  // The folder is only named here and not created, so finding it afterwards would mean that the
  // tool made it.
  const fs::path dist = shelf.Path() / "dist";
  const TToolRun r = RunTool(
      "quillet-publish", {"--root", writer.Path().string(), "--out", dist.string()}, here.Path());
  EXPECT_EQ(r.exitCode, 1);
  // The whole output is compared, so a fault printed twice fails, and so does any packing step
  // reported after the faults.
  EXPECT_EQ(r.out, "Copying quillet.dat without read marks and saves\n"
                   "Checking the rows against the folder's files\n"
                   "Script:5: picture 'gone.bmp' is not in the game folder\n"
                   "Script:6: jump target row 99: no row has it\n");
  EXPECT_NE(r.err.find("not published: 2 faults"), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(dist));
}

// The demo's build lays its pictures and waves out as loose files beside its archives, as a
// writer's folder has them; published, it plays as the demo itself does.
TEST(PublishTool, TheDemosDevelopmentLayoutPublishedPlaysLikeTheDemo) {
  const fs::path base =
      fs::path(::testing::TempDir()) / ("publish_demo_" + std::to_string(getpid()));
  fs::remove_all(base);
  fs::create_directories(base);
  // The demo is copied because playing it writes read marks into its quillet.dat.
  fs::copy(fs::path(QUILLET_BINARY_DIR) / "demo", base / "demo", fs::copy_options::recursive);
  const std::string dist = (base / "dist").string();
  const TToolRun publish =
      RunTool("quillet-publish", {"--root", (base / "demo").string(), "--out", dist}, base);
  ASSERT_EQ(publish.exitCode, 0) << publish.out << publish.err;
  // The list is exact, so a loose picture or sound carried over beside the archives would fail.
  // The music track is the one wave that stays a file of its own.
  EXPECT_EQ(FilesUnder(dist),
            (std::vector<std::string>{"CD/track02.wav", "bg.qda", "chara.qda", "fx.qda", "game.ini",
                                      "quillet.dat", "se.qda"}));

  // Played to the choice, where it waits; then through the first branch to the end.
  const fs::path frames = base / "frames";
  const TToolRun settle =
      RunTool("quillet-render", {"--root", dist, "--auto-click", "--out", frames.string()}, base);
  EXPECT_EQ(settle.exitCode, 4) << settle.err;
  const auto shown = std::distance(fs::directory_iterator(frames), fs::directory_iterator());
  // The click falls on the last frame of the run that settled, when the choice is on screen. With
  // 120 frames that is 120,390@119.
  const std::vector<std::string> choose{"--auto-click", "--trace", "--click",
                                        "120,390@" + std::to_string(shown - 1)};
  // Both folders get the same click at the same frame, though the frames were counted on the
  // published one alone. The demo must therefore reach its choice at the same pace for the traces
  // to agree.
  auto play = [&](const fs::path& root) {
    std::vector<std::string> args{"--root", root.string()};
    args.insert(args.end(), choose.begin(), choose.end());
    return RunTool("quillet-render", args, base);
  };
  const TToolRun published = play(dist);
  const TToolRun demo = play(base / "demo");
  // There is no fixture to clean up here, so the folder goes before the checks, which need only
  // the results already held in memory.
  fs::remove_all(base);
  EXPECT_EQ(published.exitCode, 0) << published.err;
  EXPECT_EQ(published.err, "");
  // Equal traces alone would not show a complete run, as both could stop early at the same row.
  EXPECT_NE(published.out.find("row 9000 83"), std::string::npos) << "the end is reached";
  EXPECT_EQ(published.out, demo.out);
}

} // namespace
