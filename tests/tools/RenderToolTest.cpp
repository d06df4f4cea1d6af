/*
 * Runs quillet-render on small scripts and checks its exit status, its two output streams and the
 * frame files it writes. A test first puts rows, and a picture where one is needed, into a fresh
 * game folder; Render then adds --root to the options and hands back what RunTool collected. The
 * statuses told apart are 0 for a script that ended, 1 for an error, 2 for a bad command line, 3
 * for a limit or a signal and 4 for a wait that no click answers. Where two runs share a folder,
 * the frames of the first must go before the second starts.
 */
#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <sstream>

#include "GameFolder.h"
#include "RunTool.h"
#include "StopBySignal.h"
#include "graphics/Bmp.h"

namespace {
// Runs quillet-render on a game folder; args is one shell word list, split on spaces.
TToolRun Render(const TGameFolder& folder, const std::string& args) {
  std::vector<std::string> all{"--root", folder.Path().string()};
  // The split is at white space alone, with no quoting, so a path with a blank in it would arrive
  // as several arguments.
  std::istringstream words(args);
  for (std::string w; words >> w;)
    all.push_back(w);
  return RunTool("quillet-render", all, folder.Path());
}

TRowSpec Row(int64_t seq, int64_t command) { return {{"seq_no", seq}, {"command", command}}; }
} // namespace

TEST(RenderTool, TracesRowsAndEndsAtTheEndOfTheScript) {
  TGameFolder folder;
  folder.AddScriptRow(Row(10, 83));
  // The trace goes from row 20 straight to row 50: neither row 30 nor row 40, the number in c3, is
  // run.
  folder.AddScriptRow({{"seq_no", 20}, {"command", 82}, {"c3", 40}});
  folder.AddScriptRow(Row(30, 84));
  folder.AddScriptRow(Row(40, 84));
  folder.AddScriptRow(Row(50, 86));
  const TToolRun r = Render(folder, "--trace");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "row 10 83\nrow 20 82\nrow 50 86\n");
  EXPECT_EQ(r.err, "");
}

TEST(RenderTool, ExitStatusTellsHowTheRunEnded) {
  struct Case {
    std::vector<TRowSpec> rows;
    std::string args;
    int status;
    std::string err;
  };
  // Rows 80 and 84 make a script that waits: with no click it ends in 4, with a click in 0, and
  // with a time limit that comes first in 3. The three rows under --time 300 keep jumping, so only
  // the limit ends them.
  const Case cases[] = {
      {{Row(1, 80), Row(2, 84)}, "", 4, ""},
      {{Row(1, 80), Row(2, 84)}, "--auto-click", 0, ""},
      {{Row(1, 80), Row(2, 84)}, "--click 5,5@0", 0, ""},
      {{Row(1, 80)}, "", 0, ""}, // a wait on the last row: the script has ended
      {{Row(1, 80), Row(2, 84)}, "--time 30", 3, ""},
      {{{{"seq_no", 1}, {"command", 82}, {"c3", 0}},
        Row(2, 83),
        {{"seq_no", 3}, {"command", 82}, {"c3", 2}}},
       "--time 300",
       3,
       ""},
      {{{{"seq_no", 7}, {"command", 91}, {"text_exec", std::string("nothing_here")}}},
       "",
       1,
       "message: Error while running seq_no 7!\n"
       "cause: table switch to 'nothing_here': no such table\n"},
      {{Row(1, 84)}, "--frames x", 2, ""},
      {{Row(1, 84)}, "--bogus", 2, ""},
  };
  for (const Case& c : cases) {
    TGameFolder folder;
    for (const TRowSpec& row : c.rows)
      folder.AddScriptRow(row);
    const TToolRun r = Render(folder, c.args);
    EXPECT_EQ(r.exitCode, c.status) << c.args << "\n" << r.err;
    // For a bad command line only the status is checked; its message is not part of the table.
    if (c.status == 2)
      continue;
    EXPECT_EQ(r.err, c.err) << c.args;
  }
}

TEST(RenderTool, WritesEveryPresentedFrameAndStopsAfterFrames) {
  TGameFolder folder;
  TWImage picture(640, 480);
  picture.Fill(0x3060C0);
  WriteBmpFile(picture, (folder.Path() / "bg.bmp").string());
  folder.AddScriptRow({{"seq_no", 1},
                       {"command", 1},
                       {"ID1", 1},
                       {"Image_ID", 10},
                       {"text_exec", std::string("bg.bmp")}});
  folder.AddScriptRow({{"seq_no", 2},
                       {"command", 14},
                       {"Image_ID", 10},
                       {"Effect", 1},
                       {"e_time", 8},
                       {"e_mode", 1},
                       {"e_end", 255}});
  folder.AddScriptRow(Row(3, 80));
  folder.AddScriptRow(Row(4, 84));
  const std::string out = (folder.Path() / "frames").string();
  TToolRun r = Render(folder, "--dev --out " + out);
  EXPECT_EQ(r.exitCode, 4) << r.err;
  int files = 0;
  // Names are the frame number padded to six digits, so 9 gives 000009.bmp. The count stops at the
  // first gap, and a frame missing in the middle therefore shows up as too few files.
  while (std::filesystem::exists(out + "/" + std::string(6 - std::to_string(files).size(), '0') +
                                 std::to_string(files) + ".bmp"))
    ++files;
  EXPECT_EQ(files, 1 + 8 + 1); // the start, eight transition ticks, the frame after
  // Ten files are numbered 0 to 9, so 000009 is the last and shows the finished picture, while
  // 000003 falls inside the transition and must still differ from it.
  EXPECT_EQ(ReadBmpFile(out + "/000009.bmp").Pixel(100, 100), TColor{0x3060C0});
  EXPECT_NE(ReadBmpFile(out + "/000003.bmp").Pixel(100, 100), TColor{0x3060C0});
  // Viewers read the fourth byte as alpha: every pixel of a frame file is opaque.
  const std::vector<uint8_t> bytes = ReadFileBytes(out + "/000003.bmp");
  // A 54-byte header and 640 * 480 * 4 bytes of pixels make 1228854 bytes; a shorter file would
  // let the loop below pass after looking at too few pixels.
  ASSERT_GT(bytes.size(), 54u + 640 * 480 * 4 - 1);
  size_t clear = 0;
  for (size_t i = 54 + 3; i < bytes.size(); i += 4)
    clear += bytes[i] != 0xFF;
  EXPECT_EQ(clear, 0u);

  // The first run left a 000003.bmp, which would fail the check that --frames 3 stops after
  // 000002.
  std::filesystem::remove_all(out);
  r = Render(folder, "--dev --frames 3 --out " + out);
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_TRUE(std::filesystem::exists(out + "/000002.bmp"));
  EXPECT_FALSE(std::filesystem::exists(out + "/000003.bmp"));

  // A folder that cannot be made is named, and nothing runs.
  const std::string blocked = (folder.Path() / "bg.bmp" / "frames").string();
  // bg.bmp is a file, so no folder can be made beneath it. With --trace on, empty output shows
  // that no row ran.
  r = Render(folder, "--dev --trace --out " + blocked);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("quillet-render: cannot write frames to " + blocked), std::string::npos)
      << r.err;
  EXPECT_EQ(r.out, "");
}

// A signal stops the run as a limit would: status 3, read marks committed, the file intact.
TEST(RenderTool, SignalsStopTheRunCleanly) {
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    TGameFolder folder;
    // The limit lies close to the largest value --time takes, so it is the signal and not the
    // clock that ends the run.
    EXPECT_EQ(StopBySignal("quillet-render", {"--time", "4000000000"}, folder, sig), 3)
        << strsignal(sig);
    EXPECT_TRUE(DatabaseIntact(folder)) << strsignal(sig);
  }
}
